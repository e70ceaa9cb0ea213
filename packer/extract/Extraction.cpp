#include "Extraction.h"

#include "AtomicFile.h"
#include "FsPath.h"
#include "Paths.h"
#include "PlatformFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace lumafold::extract {
namespace {

// Files written before one sync puts them on disk together: as many as the
// signal handlers know temporary files (TempFileGuard), so that an
// interrupted run leaves none behind. 1022 files on ext4 take 0.75 s so,
// 4.3 s with an fsync for each file (which starting each file's writing to
// disk early does not shorten).
constexpr size_t kGroupFiles = 8;

// A link at path is removed, as an unpacking tool does: the file takes its
// place instead of landing wherever the link leads.
std::optional<std::string> RemoveLink(const std::string& path) {
    if (!IsSymbolicLink(path)) return std::nullopt;
    if (RemovePath(path) != 0) return std::strerror(errno);
    return std::nullopt;
}

// One group of files: all written, then one sync puts their data on disk,
// then each is renamed into place. A crash before the renames leaves the
// old files, and temporary files that the next run removes; one amid the
// renames leaves every file old or wholly new. When a file cannot be
// written, the files before it are still put in place.
std::optional<ExtractionFailure> ExtractGroup(const std::vector<PackedFile>& files, size_t first, size_t end,
                                              const std::string& directory, const AtomicDirectory& dir,
                                              std::vector<std::string>& written) {
    std::vector<std::unique_ptr<AtomicFile>> group;
    std::optional<ExtractionFailure> failure;
    for (size_t i = first; i < end && !failure; ++i) {
        const std::string path = JoinPath(directory, files[i].name);
        auto file = std::make_unique<AtomicFile>(AtomicFileOptions{.staleRemoved = true});
        std::optional<std::string> reason = RemoveLink(path);
        if (!reason) reason = file->Open(path);
        if (!reason && file->Target() != path) reason = "a link stands there, which is not followed";
        if (!reason) reason = file->Append(files[i].bytes.data(), files[i].bytes.size());
        if (reason) failure = ExtractionFailure{path, *reason};
        else group.push_back(std::move(file));
    }
    if (group.empty()) return failure;
    if (auto reason = dir.SyncData()) return ExtractionFailure{directory, *reason};
    for (const auto& file : group) {
        if (auto reason = file->CommitSynced()) return ExtractionFailure{file->Target(), *reason};
        written.push_back(file->Target());
    }
    return failure;
}

} // namespace

std::optional<ExtractionFailure> ExtractFiles(const AwlContent& content, const std::string& directory,
                                              std::vector<std::string>& written) {
    std::error_code ec;
    std::filesystem::create_directories(FsPath(directory), ec);
    if (ec) return ExtractionFailure{directory, ec.message()};
    if (!std::filesystem::is_directory(FsPath(directory), ec)) return ExtractionFailure{directory, "not a directory"};
    const AtomicDirectory dir(directory);
    std::vector<std::string> names;
    for (const PackedFile& f : content.files) names.push_back(f.name);
    RemoveStaleTempFiles(directory, names);
    for (size_t first = 0; first < content.files.size(); first += kGroupFiles) {
        const size_t end = std::min(content.files.size(), first + kGroupFiles);
        if (auto failure = ExtractGroup(content.files, first, end, directory, dir, written)) {
            dir.SyncEntries();  // the files written before stay, failure or not
            return failure;
        }
    }
    if (auto reason = dir.SyncEntries()) return ExtractionFailure{directory, *reason};
    return std::nullopt;
}

} // namespace lumafold::extract
