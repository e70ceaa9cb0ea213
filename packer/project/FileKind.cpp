/*
 * Describes what stands at a path, in words that end a message. It stats the path with links
 * followed; on failure it builds the reason from errno and from whether a link stands at the path
 * itself.
 */
#include "FileKind.h"

#include "PlatformFiles.h"

#include <cerrno>
#include <cstring>

namespace lumafold {

std::string KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a plain file";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "no plain file";
}

std::string MissingReason(const std::string& path, int error) {
    // A dangling link makes stat fail with ENOENT while lstat still finds the link. That is how
    // "leads nowhere" is told apart from "doesn't exist"; ELOOP is tested first.
    const bool link = IsSymbolicLink(path);
    if (error == ELOOP) return "is a link that leads in a circle";
    if (link && error == ENOENT) return "is a link that leads nowhere";
    if (error == ENOENT || error == ENOTDIR) return "doesn't exist";
    return std::string("can't be looked at: ") + std::strerror(error);
}

std::optional<std::string> NotPlainFile(const std::string& path) {
    FileStat st {};
    if (StatPath(path, st) != 0) return MissingReason(path, errno);
    if (S_ISREG(st.st_mode)) return std::nullopt;
    return "is " + KindOf(st.st_mode);
}

} // namespace lumafold
