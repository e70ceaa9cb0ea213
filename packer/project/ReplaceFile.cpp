/*
 * Writes and reads whole project files. ReplaceFile writes the bytes through an AtomicFile (open,
 * append, commit) and returns the first failure's reason, or nullopt once the target is replaced.
 * ReadWholeFile reads a plain file of at most maxBytes into a FileRead. Its status is Missing when
 * the file is absent, Read on success, and otherwise is left as constructed, with a reason for the
 * message.
 */
#include "ReplaceFile.h"

#include "AtomicFile.h"
#include "FileKind.h"
#include "PlatformFiles.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace lumafold {
namespace {

std::string Reason(int error) { return std::strerror(error); }

} // namespace

std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes) {
    AtomicFile file(kReplaceInPlace);
    if (auto reason = file.Open(path)) return reason;
    if (auto reason = file.Append(bytes.data(), bytes.size())) return reason;
    return file.Commit();
}

FileRead ReadWholeFile(const std::string& path, size_t maxBytes) {
    FileRead r;
    const int fd = OpenForReading(path);
    if (fd < 0) {
        const int error = errno;
        // Only an absent file or directory counts as Missing; every other failure to open keeps
        // its reason.
        if (error == ENOENT || error == ENOTDIR) r.status = FileRead::Status::Missing;
        r.reason = error == ELOOP ? "it " + MissingReason(path, error) : Reason(error);
        return r;
    }
    FileStat st {};
    if (StatFd(fd, st) != 0 || !S_ISREG(st.st_mode)) {
        r.reason = "it is " + KindOf(st.st_mode) + ", not a plain file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        r.reason = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::vector<char> buf(64 * 1024);
        ssize_t n = 0;
        // A read cut short by EINTR is tried again; the loop ends at end of file (0) or at another
        // error.
        while ((n = ::read(fd, buf.data(), buf.size())) > 0 || (n < 0 && errno == EINTR)) {
            if (n > 0) r.bytes.append(buf.data(), static_cast<size_t>(n));
            // Stops once past maxBytes, so at most one chunk more than the limit is read.
            if (r.bytes.size() > maxBytes) break;
        }
        if (n < 0) r.reason = Reason(errno);
        else if (r.bytes.size() > maxBytes) r.reason = "larger than " + std::to_string(maxBytes) + " bytes";
        else r.status = FileRead::Status::Read;
    }
    ::close(fd);
    // A failed or oversized read never hands back part of the file.
    if (r.status != FileRead::Status::Read) r.bytes.clear();
    return r;
}

} // namespace lumafold
