/*
 * Converts between UTF-8 and the code page, and text that is all seven-bit passes through without
 * the converter. Case folding works one byte at a time on code-page bytes: StartsWithNoCase and
 * FoldedKey convert to the code page first, then fold both sides.
 */
#include "CodePage.h"

#include "CodePageConversion.h"

namespace lumafold {
namespace {

// Seven-bit text reads the same in UTF-8 and in the code page.
bool IsAscii(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Folds ASCII capitals, and code-page bytes 0xC0 to 0xDE except 0xD7, down by 32 (0xC9 becomes
// 0xE9); four more capitals map to their pairs one by one.
unsigned char FoldByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;  // S with caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z with caron
    case 0x9F: return 0xFF;  // Y with diaeresis
    default: return c;
    }
}

} // namespace

std::optional<std::string> ToCodePage(const std::string& utf8) {
    if (IsAscii(utf8)) return utf8;
    return EncodeCodePage(utf8);
}

std::string FromCodePage(const std::string& bytes) {
    if (IsAscii(bytes)) return bytes;
    return DecodeCodePage(bytes);
}

bool FitsCodePage(const std::string& utf8) { return ToCodePage(utf8).has_value(); }

std::string FoldCase(const std::string& codePageText) {
    std::string out = codePageText;
    for (char& c : out) c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
    return out;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    const auto a = ToCodePage(text);
    const auto b = ToCodePage(prefix);
    // Text that does not fit the code page is compared as its UTF-8 bytes; an empty prefix matches
    // any text.
    const std::string& t = a ? *a : text;
    const std::string& p = b ? *b : prefix;
    if (p.size() > t.size()) return false;
    for (size_t i = 0; i < p.size(); ++i) {
        if (FoldByte(static_cast<unsigned char>(t[i])) != FoldByte(static_cast<unsigned char>(p[i])))
            return false;
    }
    return true;
}

std::string FoldedKey(const std::string& text) {
    const auto cp = ToCodePage(text);
    // As in StartsWithNoCase, text outside the code page keeps its UTF-8 bytes before folding.
    std::string key = cp ? *cp : text;
    for (char& c : key) c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
    return key;
}

} // namespace lumafold
