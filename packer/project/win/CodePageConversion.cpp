#include "CodePageConversion.h"

#include "win/Utf16.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace lumafold {
namespace {

constexpr UINT kCodePage = 1252;

// Windows' table gives the five bytes that Windows-1252 leaves undefined the
// control characters of the same number; iconv, and so the POSIX build, has
// no place for them. Both builds treat them as undefined.
bool Undefined(unsigned value) {
    return value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D;
}

} // namespace

std::optional<std::string> EncodeCodePage(const std::string& utf8) {
    const int size = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (n <= 0) return std::nullopt;  // not UTF-8
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), n);
    for (wchar_t c : wide)
        if (Undefined(c)) return std::nullopt;
    // No best fit: a character without its own place is refused, never
    // replaced by a look-alike ("é" for "ě") or the default character.
    BOOL substituted = FALSE;
    const int bytes = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), n, nullptr, 0, nullptr,
                                          &substituted);
    if (bytes <= 0 || substituted) return std::nullopt;
    std::string out(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), n, out.data(), bytes, nullptr, &substituted);
    if (substituted) return std::nullopt;
    return out;
}

std::string DecodeCodePage(const std::string& bytes) {
    const int size = static_cast<int>(bytes.size());
    std::wstring wide(bytes.size(), L'\0');  // one character per byte in a single-byte code page
    if (MultiByteToWideChar(kCodePage, 0, bytes.data(), size, wide.data(), size) != size) return {};
    for (size_t i = 0; i < bytes.size(); ++i)
        if (Undefined(static_cast<unsigned char>(bytes[i]))) wide[i] = 0xFFFD;
    return win::Narrow(wide);
}

} // namespace lumafold
