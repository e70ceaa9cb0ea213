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

// The comment characters of four (or eight) bytes at once: a blank for
// every byte of value 0 to 32, the byte itself above.
template <typename Word>
inline Word CommentCharacters(Word x) {
    constexpr Word kOnes = static_cast<Word>(0x0101010101010101ull);  // 1 in every byte
    const Word low7 = x & (kOnes * 0x7F);
    // Bit 7 of a byte ends up set where the byte is above 32 (adding 95 to
    // its low seven bits carries into bit 7 from 33 on), or is 128 and more.
    const Word above = ((low7 + kOnes * 0x5F) | x) & (kOnes * 0x80);
    const Word blank = (~above & (kOnes * 0x80)) >> 7;  // 1 in each byte to blank
    const Word mask = blank * 0xFF;
    return (x & ~mask) | (kOnes * 0x20 & mask);
}

// The digits of two DW lines at once, first and second from eight bytes as
// they lie in memory: the sixteen nibbles spread to the bytes of one vector.
// Moved between register kinds as whole vectors: a vector stored in parts
// and loaded whole stalls the processor.
inline void DwordDigitsTwice(uint64_t eight, uint64_t& first, uint64_t& second) {
    using Bytes = uint8_t __attribute__((vector_size(16)));
    using Words = uint64_t __attribute__((vector_size(16)));
    const Bytes v = reinterpret_cast<Bytes>(Words{eight, 0});
    const Bytes high = v >> 4, low = v & 15;
    const Bytes nibbles = __builtin_shufflevector(high, low, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const Bytes letters = reinterpret_cast<Bytes>(nibbles > 9) & 7;  // 7 more from 10 on: A follows 9
    const Words digits = reinterpret_cast<Words>(nibbles + '0' + letters);
    first = digits[0];
    second = digits[1];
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

// Lines k and k + 1 for eight bytes as they lie in memory (loaded by
// memcpy); the end of the second line's CR LF. Writes up to 2 *
// kDwordLineRoom bytes from p.
inline char* PutDwordLinesTwice(char* p, int32_t k, uint64_t eight) {
    uint64_t digits[2];
    DwordDigitsTwice(eight, digits[0], digits[1]);
    const uint64_t comments = CommentCharacters(eight);
    auto put = [&](size_t i, uint64_t lineDigits, uint32_t comment) {
        std::memcpy(p, kDwordLineStarts.text[i], DwordLineStarts::kSlot);
        p += kDwordLineStarts.size[i];
        std::memcpy(p, &lineDigits, 8);
        std::memcpy(p + 8, "; // ....\r\n", 11);
        std::memcpy(p + 13, &comment, 4);
        p += 19;
    };
    const size_t i = static_cast<size_t>(k - 1);
    put(i, digits[0], static_cast<uint32_t>(comments));
    put(i + 1, digits[1], static_cast<uint32_t>(comments >> 32));
    return p;
}

namespace dword_line {

inline uint64_t Word(const char* at) {
    uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
}

// Not 0 where the text at p differs from the start of line k, whose length
// (17 to 20) goes to size: compared as its first 16 bytes and its last 8.
inline uint64_t StartDiffers(const char* p, int32_t k, size_t& size) {
    const size_t i = static_cast<size_t>(k - 1);
    const char* start = kDwordLineStarts.text[i];
    size = kDwordLineStarts.size[i];
    return (Word(p) ^ Word(start)) | (Word(p + 8) ^ Word(start + 8)) | (Word(p + size - 8) ^ Word(start + size - 8));
}

// Not 0 where the text after the digits differs from "; // " and the
// comment characters.
inline uint64_t TailDiffers(const char* afterDigits, uint32_t comment) {
    uint32_t shown;
    std::memcpy(&shown, afterDigits + 5, 4);
    return (Word(afterDigits) ^ (kDwordLineTail | uint64_t{comment} << 40)) | (shown ^ comment);
}

// After the CR LF or LF at p; nullptr for anything else.
inline const char* AfterLineEnd(const char* p) {
    const char* last = p + (p[0] == '\r');
    return *last == '\n' ? last + 1 : nullptr;
}

} // namespace dword_line

// Whether the text at p (at least kDwordLineRoom bytes) starts with DW line
// k as PutDwordLine writes it, with CR LF or LF: then four gets its bytes
// and the result is where the next line starts; nullptr otherwise. Compared
// a word at a time.
inline const char* MatchDwordLine(const char* p, int32_t k, uint32_t& four) {
    using namespace dword_line;
    size_t size;
    uint64_t differ = StartDiffers(p, k, size);
    p += size;
    const uint64_t digits = Word(p);
    four = DwordOfDigits(digits);
    differ |= (digits ^ DwordDigits(four)) | TailDiffers(p + 8, CommentCharacters(four));
    return differ == 0 ? AfterLineEnd(p + 17) : nullptr;
}

// The same for lines k and k + 1 at once (at least 2 * kDwordLineRoom bytes
// at p), eight getting their bytes: the sixteen digits are read and checked
// in one vector.
inline const char* MatchDwordLinesTwice(const char* p, int32_t k, uint64_t& eight) {
    using namespace dword_line;
    using Bytes = uint8_t __attribute__((vector_size(16)));
    using Halves = uint16_t __attribute__((vector_size(16)));
    using Words = uint64_t __attribute__((vector_size(16)));
    size_t size;
    uint64_t differ = StartDiffers(p, k, size);
    const char* first = p + size;
    const char* second = AfterLineEnd(first + 17);
    if (second == nullptr) return nullptr;
    differ |= StartDiffers(second, k + 1, size);
    second += size;
    const Words text{Word(first), Word(second)};
    // A digit's value is its low nibble, plus 9 for a letter (bit 6 set);
    // anything else gives a value whose digits differ from it.
    const Bytes chars = reinterpret_cast<Bytes>(text);
    const Bytes nibbles = (chars & 15) + ((chars >> 6) & 1) * 9;
    const Halves pairs = reinterpret_cast<Halves>(nibbles);  // first digit in the low byte
    using Eight = uint8_t __attribute__((vector_size(8)));
    const Eight values = __builtin_convertvector(((pairs & 15) << 4) | ((pairs >> 8) & 15), Eight);
    std::memcpy(&eight, &values, 8);
    uint64_t digits[2];
    DwordDigitsTwice(eight, digits[0], digits[1]);
    const uint64_t comments = CommentCharacters(eight);
    differ |= (digits[0] ^ text[0]) | (digits[1] ^ text[1]) | TailDiffers(first + 8, static_cast<uint32_t>(comments)) |
              TailDiffers(second + 8, static_cast<uint32_t>(comments >> 32));
    return differ == 0 ? AfterLineEnd(second + 17) : nullptr;
}

} // namespace lumafold
