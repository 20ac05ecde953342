#pragma once
// Reading a whole file. Only a regular file is read: a symbolic link is not
// followed, and a folder, pipe or device is refused before anything is read from
// it, so a planted link or FIFO can neither redirect nor stall a load. A file larger
// than the bound is refused too, so no file can exhaust memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {

// Far above any file of ours (the save file and the content are kilobytes).
inline constexpr std::size_t KMaxTextFileSize = 16 * 1024 * 1024;

// The file's bytes as they are. Throws std::runtime_error, "Cannot read <path>: "
// and why: missing, a symbolic link, not a regular file, larger than `maxSize`
// bytes, or the system's reason.
std::string ReadTextFileOrThrow(const std::filesystem::path& path, std::size_t maxSize = KMaxTextFileSize);

// The same for callers that report a missing or unreadable file in their own
// words: nothing where ReadTextFileOrThrow throws.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxSize = KMaxTextFileSize);

}  // namespace engine::platform
