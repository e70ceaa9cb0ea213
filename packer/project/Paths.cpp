/*
 * Splits, joins and measures native paths, treating '/' as a separator too on Windows. Names are
 * UTF-8, so trimming counts characters by their lead bytes.
 */
#include "Paths.h"

namespace lumafold {
namespace {

// UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

size_t LastSeparator(const std::string& path) { return path.find_last_of(kWindowsPaths ? "\\/" : "/"); }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

bool IsSeparator(char c) { return c == kSep || (kWindowsPaths && c == '/'); }

size_t RootLength(const std::string& path) {
    if (kWindowsPaths && path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':')
        return path.size() > 2 && IsSeparator(path[2]) ? 3 : 2;
    return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
}

std::string GetFileName(const std::string& path) {
    const auto pos = LastSeparator(path);
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string GetPath(const std::string& path) {
    const auto pos = LastSeparator(path);
    if (pos == std::string::npos) return {};
    // "/index.htm" has its last separator at 0, inside the root of length 1, so the result is "/";
    // "C:\a" gives "C:\".
    if (pos < RootLength(path)) return path.substr(0, RootLength(path));
    return path.substr(0, pos);
}

std::string DirectorySetting(const std::string& path) {
    std::string dir = GetPath(path);
    if (dir.empty() || !IsSeparator(dir.back())) dir += kSep;
    return dir;
}

std::string AwlFileNameFor(const std::string& projectFileName) {
    size_t end = projectFileName.size();
    int dropped = 0;
    // Walks back over four characters. "site.F2D" drops 'D', '2', 'F' and '.', which leaves end at
    // 4 and gives "site".
    while (dropped < 4 && end > 0)
        if (IsLeadByte(projectFileName[--end])) ++dropped;
    return dropped < 4 ? projectFileName : projectFileName.substr(0, end);
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    // An empty directory gives the bare name.
    if (directory.empty() || IsSeparator(directory.back())) return directory + name;
    return directory + kSep + name;
}

} // namespace lumafold
