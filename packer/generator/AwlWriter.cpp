/*
 * Writes a packed site as an AWL source: a header with the entry UDT, the index block naming each
 * file with its length and content block, then one content block per file holding its bytes as DW
 * values and the rest as B values. All text goes through buf_; Flush writes it to fd_ and keeps
 * the first write error in error_, after which nothing more is written. Write checks error_ before
 * each content block and at the end, and reads each file's bytes only just before its block.
 */
#include "AwlWriter.h"

#include "AtomicFile.h"
#include "CodePage.h"
#include "DwordLine.h"
#include "PlannedContent.h"
#include "S7Text.h"
#include "TitleText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lumafold {
namespace {

constexpr size_t kBufferSize = size_t{1} << 18;  // stays in the cache between formatting and the copy into the file
constexpr size_t kLineRoom = 128;  // more than the longest data line
// PutDwordLinesTwice writes two lines after a single room check.
static_assert(kLineRoom >= 2 * kDwordLineRoom);

struct Tables {
    std::array<char, 512> hex2{};    // two upper-case digits per byte
    std::array<char, 256> comment{}; // the comment character of a byte
    Tables() {
        static constexpr char kHex[] = "0123456789ABCDEF";
        // hex2 holds "A7" for 0xA7 at 2 * 0xA7; bytes up to 32 comment as a blank, so a CR or LF
        // cannot break the comment line.
        for (int b = 0; b < 256; ++b) {
            hex2[2 * b] = kHex[b >> 4];
            hex2[2 * b + 1] = kHex[b & 15];
            comment[b] = b > 32 ? static_cast<char>(b) : ' ';
        }
    }
};
const Tables kTables;

char* PutText(char* p, const char* text, size_t n) {
    std::memcpy(p, text, n);
    return p + n;
}

template <size_t N>
char* PutLit(char* p, const char (&text)[N]) {
    return PutText(p, text, N - 1);
}

// 24 characters hold any long long, which takes at most 20.
char* PutNumber(char* p, long long value) { return std::to_chars(p, p + 24, value).ptr; }

std::string Number(long long value) { return std::to_string(value); }

// A content text in the code page: the time stamp comes from the locale.
std::string CodePageText(const std::string& utf8) {
    auto cp = ToCodePage(utf8);
    // Where the text has no code-page form, the UTF-8 stands as it is.
    return cp ? *cp : utf8;
}

} // namespace

AwlWriter::AwlWriter(int fd, std::string outputPath) : fd_(fd), outputPath_(std::move(outputPath)) {}

void AwlWriter::Flush() {
    // After a failure the buffer is dropped unwritten, so writing goes on without output and
    // error_ tells the first error.
    if (error_ == 0) error_ = WriteAll(fd_, buf_.data(), used_);
    used_ = 0;
}

void AwlWriter::Put(const char* text, size_t size) {
    while (size > 0) {
        // Text longer than the free room is copied in parts, flushing in between.
        if (used_ == buf_.size()) Flush();
        const size_t n = std::min(size, buf_.size() - used_);
        std::memcpy(buf_.data() + used_, text, n);
        used_ += n;
        text += n;
        size -= n;
    }
}

void AwlWriter::Line(const std::string& text) {
    Put(text);
    Put("\r\n", 2);
}

void AwlWriter::WriteHeader(const BlockPlan& plan, const std::string& timeStampCp) {
    const std::string udt = Number(plan.indexDB);
    Line(std::string("// Generated with : ") + kTitleText);
    Line("// " + timeStampCp);
    Line("// " + std::string(76, '-'));
    Line("");
    // The UDT shares its number with the index block.
    Line("TYPE UDT " + udt);
    Line("  STRUCT");
    Line("    filename : STRING[40];");
    Line("    filelen  : DINT;");
    Line("    fileoffs : DINT;");
    Line("    dbno     : INT;");
    Line("  END_STRUCT;");
    Line("END_TYPE");
    Line("");
}

void AwlWriter::WriteIndexBlock(const BlockPlan& plan) {
    const std::string db = Number(plan.indexDB);
    Line("DATA_BLOCK DB" + db);
    Line("FAMILY  : WEB_DB");
    Line("AUTHOR  : ZALT");
    Line("VERSION : 1.0");
    Line("READ_ONLY");
    Line("  STRUCT");
    Line("    DirOffset     : INT := 6;");
    Line("    PassWordLevel : WORD;");
    Line("    LiveCounter   : WORD;");
    Line("    files         : ARRAY [1.." + Number(plan.Count()) + "] OF UDT " + db + ";");
    Line("  END_STRUCT;");
    Line("");
    Line("BEGIN");
    Line("  DirOffset     := 6;");
    Line("  PassWordLevel := W#16#0;");
    Line("  LiveCounter   := W#16#0;");
    Line("");
    for (const PlannedEntry& e : plan.entries) {
        const std::string element = "  files[" + Number(e.position) + "].";
        Line("  // " + CommentText(e.sourceCp));
        Line(element + "filename  := '" + S7StringContent(e.nameCp) + "';");
        Line(element + "filelen   := L#" + Number(e.length) + ";");
        // Each entry points at its content block by dbno; the offset is always 0.
        Line(element + "fileoffs  := L#0;");
        Line(element + "dbno      := " + Number(e.dbNumber) + ";");
        Line("");
    }
    Line("END_DATA_BLOCK");
}

void AwlWriter::WriteContentBlock(const PlannedEntry& e, const unsigned char* bytes, WriteProgress* progress) {
    const int32_t d = e.Dwords();
    // bytes holds 4 * d + r bytes: the DWORDs first, then r more.
    const int32_t r = e.Bytes();
    Line("");
    Line("DATA_BLOCK DB " + Number(e.dbNumber));
    Line("FAMILY  : WEB_DB");
    Line("AUTHOR  : ZALT");
    Line("VERSION : 1.0");
    Line("READ_ONLY");
    Line("  STRUCT");
    if (d > 0) Line("    DW : ARRAY [1.." + Number(d) + "] OF DWORD;");
    if (r > 0) Line("    B  : ARRAY [1.." + Number(r) + "] OF BYTE;");
    Line("  END_STRUCT ;");
    Line("");
    Line("BEGIN");
    const char* hex = kTables.hex2.data();
    const char* comment = kTables.comment.data();
    for (int32_t first = 1, last = 0; first <= d; first = last + 1) {
        // progress says how many lines to write before it is asked again, clamped to 1..d so the
        // loop always moves on; without it all d lines go at once.
        const int32_t lines = progress ? std::clamp(progress->BeforeDwordLine(4 * (first - 1)), 1, d) : d;
        last = std::min(d, first + lines - 1);
        // The place to write in a local, which the compiler keeps in a
        // register: a store to used_ would be made again for every line.
        char* const start = buf_.data();
        char* const full = start + buf_.size() - kLineRoom;
        char* p = start + used_;
        for (int32_t k = first; k <= last; ++k) {
            // Past full, less than kLineRoom is left, too little for the next one or two lines.
            if (p > full) {
                used_ = static_cast<size_t>(p - start);
                Flush();
                p = start;
            }
            // Two DWORDs from eight bytes when two remain in this run: with first 1 and last 5,
            // lines go as 1 and 2, 3 and 4, then 5 alone.
            if (k < last) {
                uint64_t eight;
                std::memcpy(&eight, bytes + 4 * (k - 1), 8);
                p = PutDwordLinesTwice(p, k, eight);
                ++k;
                continue;
            }
            uint32_t four;
            std::memcpy(&four, bytes + 4 * (k - 1), 4);
            p = PutDwordLine(p, k, four);
        }
        used_ = static_cast<size_t>(p - start);
    }
    for (int32_t m = 1; m <= r; ++m) {
        if (buf_.size() - used_ < kLineRoom) Flush();
        // B[m] is the byte after the DWORDs: with d = 2, B[1] is byte 8.
        const unsigned char c = bytes[4 * d + m - 1];
        char* p = buf_.data() + used_;
        p = PutLit(p, "  B[");
        p = PutNumber(p, m);
        p = PutLit(p, "] := B#16#");
        // One digit below 16: 0x0A is written A, 0x3F is 3F.
        p = c < 16 ? PutText(p, hex + 2 * c + 1, 1) : PutText(p, hex + 2 * c, 2);
        p = PutLit(p, "; // ");
        *p++ = comment[c];
        p = PutLit(p, "\r\n");
        used_ = static_cast<size_t>(p - buf_.data());
    }
    Line("END_DATA_BLOCK");
}

std::optional<WriteFailure> AwlWriter::Write(const BlockPlan& plan, const std::string& timeStamp, WriteProgress* progress) {
    auto outputFailure = [&]() -> std::optional<WriteFailure> {
        if (error_ == 0) return std::nullopt;
        return WriteFailure{WriteFailure::Where::Output, outputPath_, std::strerror(error_)};
    };
    // A small plan needs no large buffer (a source is some ten times its input).
    const auto text = static_cast<size_t>(plan.TotalBytes()) * 10 + 400 * static_cast<size_t>(plan.Count()) + 4096;
    // 1000 bytes in 3 files ask for 10000 + 1200 + 4096 = 15296 bytes; larger plans stop at
    // kBufferSize, 262144.
    buf_.resize(std::min(kBufferSize, text));
    WriteHeader(plan, CodePageText(timeStamp));
    WriteIndexBlock(plan);
    for (const PlannedEntry& e : plan.entries) {
        // A failed write stops the run before another file is read.
        if (auto failure = outputFailure()) return failure;
        if (progress) progress->BlockStarted(e);
        if (auto failure = ReadPlannedContent(e, content_)) return failure;
        WriteContentBlock(e, content_.data(), progress);
    }
    // The last partial buffer; its error is reported like any earlier one.
    Flush();
    return outputFailure();
}

} // namespace lumafold
