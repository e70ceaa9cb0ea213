/*
 * Names the temporary file that stands beside a target, recognises such names when a killed run
 * left them, and writes a buffer to a descriptor in full; the POSIX and the Windows AtomicFile
 * both use this code. TempPrefix and IsTempName must agree on the name's layout (prefix, six
 * characters, ".tmp"), so that TempFilePattern's names are the ones a later cleanup finds.
 */
#include "AtomicFileParts.h"

#include "AtomicFile.h"
#include "Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace lumafold {
namespace atomic_file {
namespace {

constexpr size_t kNameMax = 255;  // bytes of one name in the file systems we write to

} // namespace

std::string TempPrefix(const std::string& name) {
    // The name may take up to 255 - 2 (the leading dot and the dot after the name) - 6 - 4 = 243
    // bytes; a 300-byte name keeps 243. The loop below then steps back over UTF-8 continuation
    // bytes (10xxxxxx), so that no character is cut in half.
    const size_t room = kNameMax - 2 - std::strlen(kRandom) - std::strlen(kTempEnd);
    size_t end = std::min(name.size(), room);
    while (end > 0 && end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + text.
    std::string prefix = ".";
    prefix.append(name, 0, end);
    prefix += '.';
    return prefix;
}

bool IsTempName(const std::string& entry, const std::string& prefix) {
    const size_t size = prefix.size() + std::strlen(kRandom) + std::strlen(kTempEnd);
    // The exact length leaves room for just six characters between the prefix and ".tmp"; the
    // prefix match keeps other targets' temporary files apart from this one's.
    return entry.size() == size && entry.starts_with(prefix) && entry.ends_with(kTempEnd);
}

std::string DirectoryOf(const std::string& path) { return GetPath(path).empty() ? std::string(".") : GetPath(path); }

} // namespace atomic_file

using namespace atomic_file;

std::string TempFilePattern(const std::string& target) {
    return JoinPath(DirectoryOf(target), TempPrefix(GetFileName(target)) + kRandom + kTempEnd);
}

AtomicFile::~AtomicFile() { Discard(); }

int WriteAll(int fd, const char* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // A write that returns 0 counts as an I/O error, so the loop can't spin without making
        // progress.
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

std::optional<std::string> AtomicFile::Append(const char* bytes, size_t size) {
    if (const int error = WriteAll(fd_, bytes, size)) return std::string(std::strerror(error));
    return std::nullopt;
}

} // namespace lumafold
