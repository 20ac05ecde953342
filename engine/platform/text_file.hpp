#pragma once
// Reading a whole file, for callers that report a missing or unreadable file in
// their own words.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {

// The file's bytes as they are; nothing for a folder or a file that cannot be opened
// or read to its end.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace engine::platform
