#include "AtomicFile.h"

#include "AtomicFileParts.h"
#include "FileKind.h"
#include "Paths.h"
#include "TempFileGuard.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace lumafold {
namespace {

using namespace atomic_file;

std::string Reason(int error) { return std::strerror(error); }

// 0666 less the umask: the mode a direct write would have given.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A reason when the existing plain file must stay.
std::optional<std::string> Unwritable(const std::string& target) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Reason(errno);
    ::close(fd);
    return std::nullopt;
}

// Removes what killed runs left: a temporary file of one of the prefixes
// ("." + name + ".") that no live run holds locked.
void RemoveStaleTempFilesOf(const std::string& dir, const std::unordered_set<std::string>& prefixes) {
    const size_t tail = std::strlen(kRandom) + std::strlen(kTempEnd);
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        if (entry.size() <= tail || entry[0] != '.') continue;
        const std::string prefix = entry.substr(0, entry.size() - tail);
        if (!prefixes.contains(prefix) || !IsTempName(entry, prefix)) continue;
        const int fd = ::openat(::dirfd(d), entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(d), entry.c_str(), 0);
        ::close(fd);
    }
    ::closedir(d);
}

int ErrnoOf(int result) { return result == 0 ? 0 : errno; }

std::optional<std::string> Failed(int error) {
    if (error == 0) return std::nullopt;
    return Reason(error);
}

} // namespace

void RemoveStaleTempFiles(const std::string& directory, const std::vector<std::string>& names) {
    std::unordered_set<std::string> prefixes;
    for (const std::string& name : names) prefixes.insert(TempPrefix(name));
    RemoveStaleTempFilesOf(directory, prefixes);
}

// The file to replace: the path, or the file a link at it names. Refuses what
// is not a plain file.
std::optional<std::string> AtomicFile::Resolve(const std::string& path) {
    target_ = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::nullopt : std::optional(Reason(errno));
    if (S_ISLNK(st.st_mode)) {
        char* real = ::realpath(path.c_str(), nullptr);
        if (real == nullptr) {
            const int error = errno;
            // A link to a name not yet taken in an existing directory would be
            // a new file; one that leads nowhere or in a circle is refused.
            return "it " + MissingReason(path, error);
        }
        target_ = real;
        std::free(real);
        if (::stat(target_.c_str(), &st) != 0) return Reason(errno);
    }
    if (!S_ISREG(st.st_mode)) return "it is " + KindOf(st.st_mode) + ", not a plain file";
    if (options_.refuseUnwritable) {
        if (auto refused = Unwritable(target_)) return refused;
    }
    if (options_.keepMode) mode_ = st.st_mode & 07777;
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Open(const std::string& path) {
    Discard();
    mode_ = NewFileMode();
    if (auto refused = Resolve(path)) return refused;
    if (!options_.staleRemoved) RemoveStaleTempFilesOf(DirectoryOf(target_), {TempPrefix(GetFileName(target_))});
    const std::string pattern = TempFilePattern(target_);
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    fd_ = ::mkostemps(temp.data(), static_cast<int>(std::strlen(kTempEnd)), O_CLOEXEC);
    if (fd_ < 0) return Reason(errno);
    temp_ = temp.data();
    slot_ = RememberTempFile(temp_);
    // The lock tells a later run that this file is being written, not left.
    ::flock(fd_, LOCK_EX);
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Commit() { return Finish(true); }

std::optional<std::string> AtomicFile::CommitSynced() { return Finish(false); }

std::optional<std::string> AtomicFile::Finish(bool sync) {
    if (fd_ < 0) return Reason(EBADF);
    int err = 0;
    if (::fchmod(fd_, mode_) != 0 || (sync && ::fsync(fd_) != 0)) err = errno;
    // A second descriptor keeps the lock until the rename, so that no other
    // run takes the closed file for one left behind.
    const int lock = ::dup(fd_);
    if (::close(fd_) != 0 && err == 0) err = errno;
    fd_ = -1;
    if (err == 0 && std::rename(temp_.c_str(), target_.c_str()) != 0) err = errno;
    if (lock >= 0) ::close(lock);
    if (err != 0) {
        Discard();
        return Reason(err);
    }
    ForgetTempFile(slot_);
    slot_ = -1;
    temp_.clear();
    return std::nullopt;
}

void AtomicFile::Discard() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
    ForgetTempFile(slot_);
    slot_ = -1;
    temp_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

AtomicDirectory::AtomicDirectory(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) error_ = errno;
}

AtomicDirectory::~AtomicDirectory() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> AtomicDirectory::SyncData() const { return Failed(fd_ < 0 ? error_ : ErrnoOf(::syncfs(fd_))); }

std::optional<std::string> AtomicDirectory::SyncEntries() const {
    return Failed(fd_ < 0 ? error_ : ErrnoOf(::fsync(fd_)));
}

} // namespace lumafold
