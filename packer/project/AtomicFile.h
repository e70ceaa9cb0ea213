// A file that replaces whatever stands at its path only when it is complete:
// it is written to a temporary file beside the target and renamed into place
// by Commit, after an fsync (on Windows FlushFileBuffers, then MoveFileExW
// with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH). Until then, and
// after any failure, the old file stays as it was and no partial file is
// left behind. AtomicFile.cpp is the POSIX side, win/AtomicFile.cpp the
// Windows side; AtomicFileParts.cpp what they share.
//
// Only a plain file or a new name is written. A symbolic link is followed:
// the file it names is replaced in its own directory and the link stays. A
// link that leads nowhere or in a circle, a directory, a FIFO, a device or a
// socket is refused, so that writing never replaces a system's link or node.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lumafold {

// How the file treats the plain file already at the path.
struct AtomicFileOptions {
    bool keepMode = false;          // the old file's mode (attributes on Windows); otherwise 0666 less the umask
    bool refuseUnwritable = false;  // an existing target that cannot be opened for writing stays
    bool staleRemoved = false;      // RemoveStaleTempFiles has run for the target's name already
};

// The AWL source of Generate and lumafold-gen: a new file takes the path's place.
inline constexpr AtomicFileOptions kFreshFile{};
// Saving a project file: the file at the path is replaced as if written in
// place, and a file the user made read-only is not replaced.
inline constexpr AtomicFileOptions kReplaceInPlace{true, true};

// Writes all of size bytes to fd from where it stands, again after an
// interruption; 0, or the errno of the failure.
int WriteAll(int fd, const char* bytes, size_t size);

// The temporary file's name for a target, with XXXXXX where six random
// characters go: "." + the target's name (cut to leave room) + ".XXXXXX.tmp",
// in the target's directory. A run that was killed leaves one of these; the
// next run on the same target removes it (a live run holds a lock on its own).
std::string TempFilePattern(const std::string& target);

// What Open does for its one target, for the files of many names in one
// directory at once (an extracted site), in a single pass over it: removes
// the temporary files that killed runs left for them.
void RemoveStaleTempFiles(const std::string& directory, const std::vector<std::string>& names);

class AtomicFile {
public:
    explicit AtomicFile(AtomicFileOptions options) : options_(options) {}
    ~AtomicFile();  // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Checks the target and creates the temporary file; the reason on failure.
    std::optional<std::string> Open(const std::string& path);
    int Fd() const { return fd_; }
    // The file that Commit replaces: the path, or the file a link at it names.
    const std::string& Target() const { return target_; }
    // Writes all of size bytes at the temporary file's end; the reason on failure.
    std::optional<std::string> Append(const char* bytes, size_t size);
    // Syncs and closes the temporary file and renames it over the target.
    std::optional<std::string> Commit();
    // The same without a sync of its own where the platform allows it, for
    // a file whose data AtomicDirectory::SyncData put on disk after its
    // last Append (on Windows the same as Commit).
    std::optional<std::string> CommitSynced();
    void Discard();

private:
    std::optional<std::string> Resolve(const std::string& path);
    std::optional<std::string> Finish(bool sync);

    AtomicFileOptions options_;
    std::string target_;
    std::string temp_;
    unsigned mode_ = 0;  // the mode the file gets; on Windows the attributes it keeps
    int fd_ = -1;  // on Windows a CRT descriptor of the file's handle
    int slot_ = -1;  // where the signal handlers find temp_
};

// Many atomic files in one directory made durable together (an extracted
// site): once a group of them is written, one SyncData puts the data of
// them all on disk, then each takes its place by CommitSynced, and at the
// end SyncEntries puts the renames on disk. On POSIX a syncfs of the file
// system (which reports the write errors since the directory was opened
// here) and an fsync of the directory; on Windows each file is flushed by
// its Commit and renamed with write-through, and these do nothing.
class AtomicDirectory {
public:
    explicit AtomicDirectory(const std::string& path);
    ~AtomicDirectory();
    AtomicDirectory(const AtomicDirectory&) = delete;
    AtomicDirectory& operator=(const AtomicDirectory&) = delete;

    // The data of every file written in the directory since is on disk; the reason on failure.
    std::optional<std::string> SyncData() const;
    // The directory's entries (files renamed into it) are on disk; the reason on failure.
    std::optional<std::string> SyncEntries() const;

private:
    int fd_ = -1;
    int error_ = 0;  // why the directory could not be opened
};

} // namespace lumafold
