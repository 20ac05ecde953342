#pragma once
// Opening a file of the data folder for reading or appending without trusting what
// lies at its path: a symbolic link is never followed, and a folder, pipe or device
// is refused before it is opened (so opening cannot block or touch hardware), and
// again after, should the path have changed in between.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::platform {

// A file descriptor, closed when the object ends.
class FileDescriptor final {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

// Opens `path` with the open(2) `flags` when it is a regular file, or, with
// O_CREAT in `flags`, when nothing is there yet. Throws std::runtime_error
// "<action> <path>: <reason>", e.g. "Cannot read /d/prefs.json: it is a symbolic link".
FileDescriptor OpenRegularFile(const std::filesystem::path& path, int flags, const std::string& action);

// "<action> <path>: <reason>" as a std::runtime_error.
[[noreturn]] void ThrowFileError(const std::filesystem::path& path, const std::string& action,
                                 const std::string& reason);

}  // namespace engine::platform
