/*
 * Hands the lexer a text in buffers that end after a line end, each one beginning with what
 * followed the last line end of the buffer before. Ahead, ReadAll fills buffers in order on its
 * own thread while Next waits for each, the two kept apart by filled_ and freed_ under mutex_; in
 * turn, Next calls Fill itself. A piece holds until the next call of Next frees its slot.
 */
#include "LinePieces.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace lumafold::extract {
namespace {

// The reading thread, once the ring is full, sleeps until this many buffers
// are free again: waking it for each one costs more than reading a piece.
constexpr size_t kWakeFree = 2;

} // namespace

LinePieces::LinePieces(TextSource& source, size_t pieceBytes, Reading reading)
    : source_(source), ring_(reading == Reading::Ahead ? kBuffers : 2), bufferBytes_(std::max<size_t>(pieceBytes, 64)) {
    if (reading == Reading::InTurn) return;
    try {
        thread_ = std::thread([this] { ReadAll(); });
    } catch (const std::system_error&) {
        // No thread to be had: the lexer's thread reads, as in turn.
    }
}

LinePieces::~LinePieces() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void LinePieces::Fill(size_t n) {
    Buffer& b = ring_[n % ring_.size()];
    if (b.bytes.size() < bufferBytes_) b.bytes.resize(bufferBytes_);
    b.held = 0;
    if (n > 0) {
        const Buffer& before = ring_[(n - 1) % ring_.size()];
        // The tail after the last line end of buffer n - 1; bufferBytes_ only grows, so it fits.
        b.held = before.held - before.lineEnd;
        std::memcpy(b.bytes.data(), before.bytes.data() + before.lineEnd, b.held);
    }
    b.lineEnd = 0;
    b.last = b.lineTooLong = false;
    b.failure = nullptr;
    try {
        // Reads until a line end has come and more than half the buffer is held, so pieces stay
        // large; held reaches the size only while no line end has come yet.
        for (bool lineEnd = false; !lineEnd || b.held <= b.bytes.size() / 2;) {
            if (b.held == b.bytes.size()) {
                // A whole buffer without a line end: too long, or a small buffer.
                if (b.bytes.size() > kMaxLineBytes) {
                    b.lineTooLong = b.last = true;
                    return;
                }
                bufferBytes_ = 2 * b.bytes.size();
                b.bytes.resize(bufferBytes_);
            }
            const size_t got = source_.Read(b.bytes.data() + b.held, b.bytes.size() - b.held);
            // The source has ended: everything held is the last piece, even without a line end.
            if (got == 0) {
                b.last = true;
                b.lineEnd = b.held;
                return;
            }
            // The last line end among the new bytes, if any.
            for (size_t i = b.held + got; i > b.held; --i) {
                if (b.bytes[i - 1] == '\n') {
                    b.lineEnd = i;
                    lineEnd = true;
                    break;
                }
            }
            b.held += got;
        }
    } catch (...) {
        b.failure = std::current_exception();
        b.last = true;
    }
}

void LinePieces::ReadAll() {
    for (size_t n = 0;; ++n) {
        {
            std::unique_lock lock(mutex_);
            // Slot n still holds a piece the lexer has not given up. With 4 buffers and freed_ 3,
            // buffers up to 6 may be filled; buffer 7 waits until freed_ reaches 5.
            if (n >= freed_ + ring_.size()) {
                readerWaits_ = true;
                changed_.wait(lock, [&] { return stopping_ || freed_ + ring_.size() >= n + kWakeFree; });
                readerWaits_ = false;
            }
            if (stopping_) return;
        }
        Fill(n);
        const bool last = ring_[n % ring_.size()].last;
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            filled_ = n + 1;
            wake = lexerWaits_;
        }
        if (wake) changed_.notify_all();
        if (last) return;
    }
}

LinePieces::Piece LinePieces::Next() {
    if (ended_) return Piece{endAt_, endAt_};
    const size_t n = given_++;
    if (thread_.joinable()) {
        std::unique_lock lock(mutex_);
        freed_ = n;  // the piece before
        // The reader is woken only when kWakeFree slots are free for it, the same test as in its
        // own wait.
        if (readerWaits_ && freed_ + ring_.size() >= filled_ + kWakeFree) changed_.notify_all();
        if (filled_ <= n) {
            lexerWaits_ = true;
            changed_.wait(lock, [&] { return filled_ > n; });
            lexerWaits_ = false;
        }
    } else {
        Fill(n);
    }
    const Buffer& b = ring_[n % ring_.size()];
    ended_ = b.last;
    if (b.failure) std::rethrow_exception(b.failure);
    endAt_ = b.bytes.data() + (b.lineTooLong ? b.held : b.lineEnd);
    return Piece{b.bytes.data(), endAt_, b.lineTooLong};
}

} // namespace lumafold::extract
