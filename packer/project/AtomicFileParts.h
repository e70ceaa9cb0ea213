// What the POSIX and the Windows AtomicFile share: the temporary file's name
// beside the target, which a later run recognises as one left behind.
#pragma once

#include <string>

namespace lumafold::atomic_file {

inline constexpr const char* kRandom = "XXXXXX";
inline constexpr const char* kTempEnd = ".tmp";

// The start of every temporary name for a target's name: "." + the name, cut
// at a character's start so that the whole temporary name fits.
std::string TempPrefix(const std::string& name);

// Whether a directory entry is a temporary file of the target whose prefix is given.
bool IsTempName(const std::string& entry, const std::string& prefix);

// The directory a path's file is in, "." for a bare name.
std::string DirectoryOf(const std::string& path);

} // namespace lumafold::atomic_file
