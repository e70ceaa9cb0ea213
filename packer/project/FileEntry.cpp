#include "FileEntry.h"

#include "Paths.h"

namespace lumafold {

std::string FileEntry::GetFullPath() const { return JoinPath(directory, name); }

std::string FileEntry::SourcePath(const std::string& baseDir) const {
    const std::string path = GetFullPath();
    // With baseDir "/p", directory "img" and name "a.gif" the result is "/p/img/a.gif"; an
    // absolute path ignores baseDir.
    if (baseDir.empty() || IsRooted(path)) return path;
    return JoinPath(baseDir, path);
}

} // namespace lumafold
