// A long text taken from a source in pieces of whole lines, for the lexer.
// Ahead, a thread of its own reads the next pieces into a small ring of
// buffers while the lexer works through one: reading a source of 300 MB costs
// as much as lexing it, and so the two share the time of two processor cores.
// In turn, the lexer's thread reads each piece when it needs it.
#pragma once

#include "AwlLexer.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace lumafold::extract {

class LinePieces {
public:
    enum class Reading { InTurn, Ahead };
    // Buffers this many at once: one for the lexer, the rest read ahead.
    static constexpr size_t kBuffers = 4;

    // Pieces of up to pieceBytes bytes (more for a longer line, up to
    // kMaxLineBytes). Where no thread can be started, reading is in turn.
    LinePieces(TextSource& source, size_t pieceBytes, Reading reading);
    ~LinePieces();
    LinePieces(const LinePieces&) = delete;
    LinePieces& operator=(const LinePieces&) = delete;

    struct Piece {
        const char* begin = nullptr;
        const char* end = nullptr;  // after the last line end, or at the text's end
        // The line at begin has no line end within a whole buffer above
        // kMaxLineBytes: it cannot be taken, and nothing after it is read.
        bool lineTooLong = false;
    };
    // The next piece, which begins with what followed the last line end of
    // the piece before; empty at the text's end. The piece before is given
    // up. A failure of the source (SourceReadError) is thrown here, where
    // the piece would have begun.
    Piece Next();

private:
    struct Buffer {
        std::vector<char> bytes;
        size_t held = 0;     // bytes in it
        size_t lineEnd = 0;  // after the last line end among them
        bool last = false;   // the text ends in it, or at its line too long
        bool lineTooLong = false;
        std::exception_ptr failure;  // the source failed while this one was read
    };
    // Buffer n of the text, after the rest of buffer n - 1.
    void Fill(size_t n);
    void ReadAll();

    TextSource& source_;
    std::vector<Buffer> ring_;
    size_t bufferBytes_;  // grown for a longer line, for all buffers after
    size_t given_ = 0;    // pieces handed out, in all
    bool ended_ = false;
    const char* endAt_ = nullptr;  // the last piece's end, where the text ended

    // Between the reading thread and the lexer.
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t filled_ = 0;  // buffers the thread has filled, in all
    size_t freed_ = 0;   // buffers the lexer has given up, in all
    bool readerWaits_ = false;  // for free buffers
    bool lexerWaits_ = false;   // for a filled one
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace lumafold::extract
