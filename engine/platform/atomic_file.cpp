/*
 * Saves a file by writing and flushing a temporary one beside it, renaming that over the target
 * and then syncing the folder. The steps leave their cause in errno, which must survive until Fail
 * turns it into an exception; the bool version catches that and logs it. RemoveStaleTemporaries
 * finds leftovers by the suffix and random length that the save builds its names from.
 */
#include "engine/platform/atomic_file.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/log.hpp"

namespace engine::platform {

namespace {

constexpr std::string_view KTemporarySuffix = ".tmp-";
// mkstemp's six random characters.
constexpr std::size_t KTemporaryRandomLength = 6;

// A bare name such as save.json has an empty parent path, which cannot be opened, so it maps to
// the current folder.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Brings the folder entry of a rename to the disk. Some file systems cannot sync a
// folder (EINVAL); they have nothing to lose.
bool SyncFolderOf(const std::filesystem::path& path) {
    const int descriptor = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    // The close below may overwrite errno, and the caller still reports the cause from it.
    const int cause = errno;
    ::close(descriptor);
    errno = cause;
    return synced;
}

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        auto written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

[[noreturn]] void Fail(const std::filesystem::path& path, const char* step) {
    throw std::system_error(errno, std::generic_category(),
                            fmt::format("Cannot write {}: {} failed", path.string(), step));
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    try {
        WriteFileAtomicallyOrThrow(path, contents);
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return false;
    }
}

void WriteFileAtomicallyOrThrow(const std::filesystem::path& path, std::string_view contents) {
    if (path.has_parent_path()) {
        // A failure here is not reported at once: it shows when the temporary file cannot be
        // created.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
    }
    std::string pattern = path.string() + std::string(KTemporarySuffix) + std::string(KTemporaryRandomLength, 'X');
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) Fail(path, "creating a temporary file");

    const char* failedStep = nullptr;
    if (!WriteAll(descriptor, contents)) failedStep = "writing";
    else if (::fsync(descriptor) != 0) failedStep = "flushing";
    if (::close(descriptor) != 0 && !failedStep) failedStep = "closing";
    // Renaming only after the flush and close have succeeded keeps a half-written file from
    // replacing the old one.
    if (!failedStep && std::rename(temporary.data(), path.c_str()) != 0) failedStep = "renaming";
    if (!failedStep) {
        // The temporary name is gone after the rename, so this failure skips the unlink below.
        if (!SyncFolderOf(path)) Fail(path, "syncing the folder");
        return;
    }
    int cause = errno;
    ::unlink(temporary.data());
    errno = cause;
    Fail(path, failedStep);
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(KTemporarySuffix);
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(FolderOf(path), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // For save.json the prefix save.json.tmp- has 14 characters, so only regular files with
        // 20-character names match; symlink_status keeps a link from passing as its target.
        if (name.size() == prefix.size() + KTemporaryRandomLength && name.starts_with(prefix) &&
            it->symlink_status(typeError).type() == std::filesystem::file_type::regular)
            stale.push_back(it->path());
    }
    // Removed after the scan, since deleting during it leaves unspecified what the iterator still
    // sees.
    for (const auto& file : stale) {
        if (!std::filesystem::remove(file, error))
            Log::Warning(fmt::format("Cannot remove the stale temporary file {}: {}", file.string(), error.message()));
    }
}

}  // namespace engine::platform
