// The text of one DW line of a content block exactly as the writer writes it,
// "  DW[k] := DW#16#3C68746D; // <htm" and CR LF: the writer builds every line
// with it, and the reader takes a line as ours when it reads back the same.
// Inline, since a large source has millions of these lines.
#pragma once

#include "BlockPlan.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace lumafold {

static_assert(std::endian::native == std::endian::little, "the DW digits are built for a little-endian machine");

// Enough room for any DW line, with some to spare for whole-word stores.
inline constexpr int kDwordLineRoom = 64;

// "  DW[k] := DW#16#" for every k a content block can have, each in a slot
// of fixed size: copying a whole slot is cheaper than formatting the number.
struct DwordLineStarts {
    static constexpr size_t kSlot = 32;
    static constexpr size_t kCount = kMaxPackedBytes / 4;
    char text[kCount][kSlot];
    unsigned char size[kCount];
};
extern const DwordLineStarts kDwordLineStarts;  // built at compile time

// The eight upper-case hex digits of four bytes, computed at once in one
// register: each byte's high and low nibble get a byte of their own, and 7
// more goes to each nibble above 9 so that 10 becomes A.
inline uint64_t DwordDigits(uint32_t four) {
    uint64_t v = four;
    v = (v | v << 16) & 0x0000FFFF0000FFFFull;
    v = (v | v << 8) & 0x00FF00FF00FF00FFull;  // byte i in the low half of 16-bit lane i
    const uint64_t nibbles = ((v >> 4) & 0x000F000F000F000Full) | ((v & 0x000F000F000F000Full) << 8);
    const uint64_t letters = ((nibbles + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
    return nibbles + 0x3030303030303030ull + letters * 7;
}

// The four bytes of eight upper-case hex digits as DwordDigits writes them;
// for any other eight characters a value whose DwordDigits differ from them.
inline uint32_t DwordOfDigits(uint64_t digits) {
    // A digit's value is its low nibble, plus 9 for a letter (bit 6 set).
    uint64_t n = (digits & 0x0F0F0F0F0F0F0F0Full) + ((digits >> 6) & 0x0101010101010101ull) * 9;
    n = ((n << 4) | (n >> 8)) & 0x00FF00FF00FF00FFull;  // byte i in the low half of 16-bit lane i
    n = (n | n >> 8) & 0x0000FFFF0000FFFFull;
    n = (n | n >> 16) & 0xFFFFFFFFull;
    return static_cast<uint32_t>(n);
}

// The comment characters of four bytes at once: a blank for every byte of
// value 0 to 32, the byte itself above.
inline uint32_t CommentCharacters(uint32_t x) {
    const uint32_t low7 = x & 0x7F7F7F7Fu;
    // Bit 7 of a byte ends up set where the byte is above 32 (adding 95 to
    // its low seven bits carries into bit 7 from 33 on), or is 128 and more.
    const uint32_t above = ((low7 + 0x5F5F5F5Fu) | x) & 0x80808080u;
    const uint32_t blank = (~above & 0x80808080u) >> 7;  // 1 in each byte to blank
    const uint32_t mask = blank * 0xFFu;
    return (x & ~mask) | (0x20202020u & mask);
}

// The end of the comment, ";" + " // " + four characters, as one word:
// the first five bytes of the text after the digits.
inline constexpr uint64_t kDwordLineTail = 0x202F2F203Bull;  // "; // "

// Writes DW line k (1 .. kMaxPackedBytes / 4) for the four bytes as they lie
// in memory (loaded into four by memcpy) and returns the end of its CR LF.
// Writes up to kDwordLineRoom bytes from p.
inline char* PutDwordLine(char* p, int32_t k, uint32_t four) {
    const size_t i = static_cast<size_t>(k - 1);
    std::memcpy(p, kDwordLineStarts.text[i], DwordLineStarts::kSlot);
    p += kDwordLineStarts.size[i];
    // The eight digits as one store, the four comment characters from the
    // same four bytes.
    const uint64_t digits = DwordDigits(four);
    std::memcpy(p, &digits, 8);
    std::memcpy(p + 8, "; // ....\r\n", 11);
    four = CommentCharacters(four);
    std::memcpy(p + 13, &four, 4);
    return p + 19;
}

// Whether the text at p (at least kDwordLineRoom bytes) starts with DW line
// k as PutDwordLine writes it: then four gets its bytes and the result is
// where its line end starts; nullptr otherwise. Compared a word at a time.
inline const char* MatchDwordLine(const char* p, int32_t k, uint32_t& four) {
    auto word = [](const char* at) {
        uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    const size_t i = static_cast<size_t>(k - 1);
    const char* start = kDwordLineStarts.text[i];
    const size_t size = kDwordLineStarts.size[i];  // 17 to 20: the first 16 bytes and the last 8
    uint64_t differ = (word(p) ^ word(start)) | (word(p + 8) ^ word(start + 8)) |
                      (word(p + size - 8) ^ word(start + size - 8));
    p += size;
    const uint64_t digits = word(p);
    four = DwordOfDigits(digits);
    const uint32_t comment = CommentCharacters(four);
    uint32_t shown;
    std::memcpy(&shown, p + 13, 4);
    differ |= (digits ^ DwordDigits(four)) | (word(p + 8) ^ (kDwordLineTail | uint64_t{comment} << 40)) |
              (shown ^ comment);
    return differ == 0 ? p + 17 : nullptr;
}

} // namespace lumafold
