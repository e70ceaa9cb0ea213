#include "PlatformFiles.h"

#include "FileKind.h"
#include "win/Utf16.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <fcntl.h>
#include <io.h>

namespace lumafold {

using win::Widen;

int StatPath(const std::string& path, FileStat& st) { return ::_wstat64(Widen(path).c_str(), &st); }

int StatFd(int fd, FileStat& st) { return ::_fstat64(fd, &st); }

// Binary: the CRT must not turn CR LF into LF on the way in.
int OpenForReading(const std::string& path) {
    return ::_wopen(Widen(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

// The cache manager reads ahead on its own for a file read from start to end.
void AdviseSequential(int) {}

bool IsSymbolicLink(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

int RemovePath(const std::string& path) { return ::_wunlink(Widen(path).c_str()); }

// The CRT's st_ino is always 0 on Windows; the volume's serial number and the
// file's index name a file, also through a hard link or another path.
std::optional<FileId> IdOf(const std::string& path) {
    const HANDLE h = CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    if (!known) return std::nullopt;
    return FileId{info.dwVolumeSerialNumber,
                  (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

} // namespace lumafold
