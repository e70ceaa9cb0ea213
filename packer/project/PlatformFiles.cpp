/*
 * The POSIX side: thin calls to stat, fstat, open, posix_fadvise, lstat and unlink, with UTF-8
 * names passed on as bytes.
 */
#include "PlatformFiles.h"

#include "FileKind.h"

#include <fcntl.h>
#include <unistd.h>

namespace lumafold {

int StatPath(const std::string& path, FileStat& st) { return ::stat(path.c_str(), &st); }

int StatFd(int fd, FileStat& st) { return ::fstat(fd, &st); }

// O_NONBLOCK makes opening a FIFO that has no writer return at once instead of waiting; O_CLOEXEC
// keeps the descriptor out of child processes.
int OpenForReading(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

// The result is not checked: the call is only advice.
void AdviseSequential(int fd) { ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL); }

bool IsSymbolicLink(const std::string& path) {
    struct stat st {};
    // lstat looks at the name itself, without following a link.
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int RemovePath(const std::string& path) { return ::unlink(path.c_str()); }

std::optional<FileId> IdOf(const std::string& path) {
    struct stat st {};
    // stat follows links, so two paths that reach one file through links get equal ids.
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

} // namespace lumafold
