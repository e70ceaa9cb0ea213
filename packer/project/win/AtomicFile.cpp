// rand_s, the CRT's random numbers from the system's generator.
#define _CRT_RAND_S
#include "AtomicFile.h"

#include "AtomicFileParts.h"
#include "FileKind.h"
#include "Paths.h"
#include "PlatformFiles.h"
#include "TempFileGuard.h"
#include "win/SystemError.h"
#include "win/Utf16.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <io.h>

namespace lumafold {
namespace {

using namespace atomic_file;
using win::Narrow;
using win::SystemReason;
using win::Widen;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A live run locks one byte of its temporary file far beyond any end: Windows
// locks are mandatory, and one there keeps nobody from the file's bytes, yet
// tells a later run that the file is being written, not left behind.
bool LockAsLive(HANDLE h) {
    OVERLAPPED at{};
    at.Offset = 0xFFFFFFFE;
    at.OffsetHigh = 0x7FFFFFFF;
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

// Removes what killed runs on the same target left: a temporary file whose
// lock no live run holds.
void RemoveStaleTempFiles(const std::string& dir, const std::string& prefix) {
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileW(Widen(JoinPath(dir, prefix + "*")).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::string entry = Narrow(found.cFileName);
        if (!IsTempName(entry, prefix) || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        const HANDLE h = CreateFileW(Widen(JoinPath(dir, entry)).c_str(), GENERIC_READ | DELETE, kShareAll, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) continue;
        FILE_DISPOSITION_INFO remove{TRUE};
        if (LockAsLive(h)) SetFileInformationByHandle(h, FileDispositionInfo, &remove, sizeof remove);
        CloseHandle(h);
    } while (FindNextFileW(find, &found));
    FindClose(find);
}

// The path a link's handle leads to, without the "\\?\" the system puts before it.
std::optional<std::string> FinalPath(HANDLE h) {
    std::wstring path(32768, L'\0');
    const DWORD n = GetFinalPathNameByHandleW(h, path.data(), static_cast<DWORD>(path.size()),
                                              FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n == 0 || n >= path.size()) return std::nullopt;
    path.resize(n);
    if (path.starts_with(L"\\\\?\\UNC\\")) path = L"\\" + path.substr(7);
    else if (path.starts_with(L"\\\\?\\")) path = path.substr(4);
    return Narrow(path);
}

// What stands behind an open handle when it is not a plain file.
std::optional<std::string> NotPlain(HANDLE h) {
    switch (GetFileType(h)) {
    case FILE_TYPE_DISK: break;
    case FILE_TYPE_CHAR: return KindOf(S_IFCHR);
    case FILE_TYPE_PIPE: return KindOf(S_IFIFO);
    default: return std::string("no plain file");
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(h, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return KindOf(S_IFDIR);
    return std::nullopt;
}

// A reason when the existing plain file must stay: it cannot be opened for
// writing (read-only, or held by a program that shares it for reading only).
std::optional<std::string> Unwritable(const std::string& target) {
    const HANDLE h = CreateFileW(Widen(target).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return SystemReason(GetLastError());
    CloseHandle(h);
    return std::nullopt;
}

// The attributes a replaced file keeps; read-only was refused before.
DWORD KeptAttributes(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) return 0;
    return info.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
}

// Six random letters and digits in place of the pattern's XXXXXX.
void FillRandom(std::string& name, size_t at) {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (size_t i = 0; i < std::strlen(kRandom); ++i) {
        unsigned int r = 0;
        rand_s(&r);
        name[at + i] = kChars[r % (sizeof kChars - 1)];
    }
}

HANDLE AsHandle(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

} // namespace

// A search per name: the system finds a name's temporary files by its prefix.
void RemoveStaleTempFiles(const std::string& directory, const std::vector<std::string>& names) {
    for (const std::string& name : names) RemoveStaleTempFiles(directory, TempPrefix(name));
}

// The file to replace: the path, or the file a link at it names. Refuses what
// is not a plain file. Opening follows a link, so the handle tells both.
std::optional<std::string> AtomicFile::Resolve(const std::string& path) {
    target_ = path;
    const HANDLE h = CreateFileW(Widen(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool link = IsSymbolicLink(path);
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return link ? std::optional<std::string>("it is a link that leads nowhere") : std::nullopt;
        if (link && error == ERROR_CANT_RESOLVE_FILENAME) return "it is a link that leads in a circle";
        return SystemReason(error);
    }
    std::optional<std::string> refused;
    if (auto kind = NotPlain(h)) refused = "it is " + *kind + ", not a plain file";
    else if (IsSymbolicLink(path)) {
        if (auto final = FinalPath(h)) target_ = *final;
        else refused = SystemReason(GetLastError());
    }
    if (!refused && options_.keepMode) mode_ = KeptAttributes(h);
    CloseHandle(h);
    if (!refused && options_.refuseUnwritable) refused = Unwritable(target_);
    return refused;
}

std::optional<std::string> AtomicFile::Open(const std::string& path) {
    Discard();
    mode_ = 0;
    if (auto refused = Resolve(path)) return refused;
    if (!options_.staleRemoved) RemoveStaleTempFiles(DirectoryOf(target_), TempPrefix(GetFileName(target_)));
    const std::string pattern = TempFilePattern(target_);
    const size_t at = pattern.size() - std::strlen(kTempEnd) - std::strlen(kRandom);
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
        std::string name = pattern;
        FillRandom(name, at);
        // Shared for deletion: Commit renames it while this handle still holds
        // the lock, and an interrupted run's handler can delete it.
        const HANDLE h = CreateFileW(Widen(name).c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                     nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            error = GetLastError();
            continue;
        }
        // A binary descriptor (no _O_TEXT): the bytes go to the file as written.
        fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(h), 0);
        if (fd_ < 0) {
            CloseHandle(h);
            DeleteFileW(Widen(name).c_str());
            return std::string(std::strerror(EMFILE));
        }
        temp_ = name;
        slot_ = RememberTempFile(temp_);
        LockAsLive(h);
        return std::nullopt;
    }
    return SystemReason(error);
}

std::optional<std::string> AtomicFile::Commit() { return Finish(true); }

// Each file's data is flushed by itself: there is no sync of a whole volume
// that a program without administrator rights may call.
std::optional<std::string> AtomicFile::CommitSynced() { return Finish(true); }

std::optional<std::string> AtomicFile::Finish(bool) {
    if (fd_ < 0) return std::string(std::strerror(EBADF));
    const HANDLE h = AsHandle(fd_);
    DWORD error = 0;
    if (options_.keepMode && mode_ != 0) {
        FILE_BASIC_INFO basic{};  // zero times: left as they are
        basic.FileAttributes = mode_;
        if (!SetFileInformationByHandle(h, FileBasicInfo, &basic, sizeof basic)) error = GetLastError();
    }
    if (error == 0 && !FlushFileBuffers(h)) error = GetLastError();
    // Renamed while the handle, shared for it, holds the lock, so that no
    // other run takes the file for one left behind.
    if (error == 0 &&
        !MoveFileExW(Widen(temp_).c_str(), Widen(target_).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != 0) {
        Discard();
        return SystemReason(error);
    }
    ForgetTempFile(slot_);
    slot_ = -1;
    temp_.clear();
    _close(fd_);
    fd_ = -1;
    return std::nullopt;
}

void AtomicFile::Discard() {
    ForgetTempFile(slot_);
    slot_ = -1;
    if (fd_ >= 0) _close(fd_);
    fd_ = -1;
    if (!temp_.empty()) RemovePath(temp_);
    temp_.clear();
}

// Commit flushes each file and renames it with write-through: nothing is
// left to do for the directory.
AtomicDirectory::AtomicDirectory(const std::string&) {}

AtomicDirectory::~AtomicDirectory() = default;

std::optional<std::string> AtomicDirectory::SyncData() const { return std::nullopt; }

std::optional<std::string> AtomicDirectory::SyncEntries() const { return std::nullopt; }

} // namespace lumafold
