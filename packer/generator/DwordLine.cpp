/*
 * Builds, at compile time, the table of DW line starts "  DW[k] := DW#16#" for every k.
 * PutDwordLine copies from this table, and the match functions compare against it.
 */
#include "DwordLine.h"

namespace lumafold {
namespace {

constexpr DwordLineStarts MakeStarts() {
    DwordLineStarts s{};
    constexpr char kHead[] = "  DW[";
    constexpr char kTail[] = "] := DW#16#";
    for (size_t i = 0; i < DwordLineStarts::kCount; ++i) {
        char* p = s.text[i];
        for (const char* c = kHead; *c; ++c) *p++ = *c;
        char digits[8] = {};
        int n = 0;
        for (size_t k = i + 1; k > 0; k /= 10) digits[n++] = static_cast<char>('0' + k % 10);
        while (n > 0) *p++ = digits[--n];
        for (const char* c = kTail; *c; ++c) *p++ = *c;
        s.size[i] = static_cast<unsigned char>(p - s.text[i]);
    }
    return s;
}

} // namespace

constexpr DwordLineStarts kDwordLineStarts = MakeStarts();

} // namespace lumafold
