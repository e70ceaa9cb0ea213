// The conversion between UTF-8 and the bytes of the code page (Windows-1252)
// by the platform's own converter: iconv on POSIX (CodePageConversion.cpp),
// MultiByteToWideChar and WideCharToMultiByte on Windows
// (win/CodePageConversion.cpp). Both give the same bytes for every text.
#pragma once

#include <optional>
#include <string>

namespace lumafold {

// Nothing when a character has no place in the code page or the text is not UTF-8.
std::optional<std::string> EncodeCodePage(const std::string& utf8);

// The five byte values the code page leaves undefined become U+FFFD.
std::string DecodeCodePage(const std::string& bytes);

} // namespace lumafold
