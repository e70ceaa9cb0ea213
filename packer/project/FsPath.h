// std::filesystem paths from and to the program's UTF-8 names. The plain
// std::string forms of a path follow the ANSI code page on Windows, so every
// conversion goes through char8_t; on POSIX the bytes pass unchanged.
#pragma once

#include <filesystem>
#include <string>

namespace lumafold {

inline std::filesystem::path FsPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace lumafold
