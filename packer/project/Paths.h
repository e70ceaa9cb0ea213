// Path operations shared by the project, its file, the generator and the report.
// Paths are native: on POSIX the separator is '/', so "C:\Web\a.htm" becomes
// "/web/a.htm"; on Windows a path is written with '\' and may begin with a drive.
#pragma once

#include <cstddef>
#include <string>

namespace lumafold {

// The one place where the two path syntaxes differ.
// Windows: "C:\Web", '/' separates too, and the system drops the dots and
// blanks that end a name ("a." and "a" are one file).
#ifdef _WIN32
inline constexpr char kSep = '\\';
inline constexpr bool kWindowsPaths = true;
#else
inline constexpr char kSep = '/';
inline constexpr bool kWindowsPaths = false;
#endif

bool IsSeparator(char c);

// The length of the root a path begins with: "/" on POSIX; "C:\", "C:" or a
// leading separator on Windows; 0 for a path taken from a directory.
size_t RootLength(const std::string& path);
inline bool IsRooted(const std::string& path) { return RootLength(path) > 0; }

// The part after the last separator; the whole path without one; empty when
// the path ends in a separator.
std::string GetFileName(const std::string& path);

// The part before the last separator, without it; empty without a separator.
// A file at the root ("/index.htm", "C:\index.htm") gives the root ("/",
// "C:\"), so that it keeps a usable directory.
std::string GetPath(const std::string& path);

// A directory setting built from a path: GetPath plus one separator, unless
// GetPath already ends in one ("/" stays "/").
std::string DirectorySetting(const std::string& path);

// The AWL file name a project file's name suggests: the name less its last
// four characters (its extension: site.F2D gives site). Characters, not bytes,
// since names are UTF-8; a name of fewer than four has no extension to drop.
std::string AwlFileNameFor(const std::string& projectFileName);

// directory + separator (unless it already ends in one) + name.
std::string JoinPath(const std::string& directory, const std::string& name);

} // namespace lumafold
