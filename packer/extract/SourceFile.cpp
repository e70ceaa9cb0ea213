/*
 * Opens the AWL source as a plain file and hands its bytes out through Read until the end.
 */
#include "SourceFile.h"

#include "PlatformFiles.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace lumafold::extract {

std::optional<SourceFile> SourceFile::Open(const std::string& path, std::string& reason) {
    // Non-blocking, so that a FIFO in place of the file cannot hold the run.
    const int fd = OpenForReading(path);
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    FileStat st {};
    // If the stat fails, st stays zeroed and the reason given is "not a plain file".
    if (StatFd(fd, st) != 0 || !S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a plain file";
        ::close(fd);
        return std::nullopt;
    }
    AdviseSequential(fd);
    return SourceFile(fd);
}

SourceFile::~SourceFile() {
    if (fd_ >= 0) ::close(fd_);
}

size_t SourceFile::Read(char* dst, size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_, dst, size);
        if (n >= 0) return static_cast<size_t>(n);
        // EINTR reads again; other errors are thrown as SourceReadError; 0 means the end.
        if (errno != EINTR) throw SourceReadError(std::strerror(errno));
    }
}

} // namespace lumafold::extract
