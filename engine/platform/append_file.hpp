#pragma once
// Appending to a log-like file of the data folder (one record a line). The file is
// created when missing; a symbolic link at its path is never followed and a pipe or
// device is refused, so a planted link cannot make the game write elsewhere.
#include <filesystem>
#include <string_view>

namespace engine::platform {

// Throws std::runtime_error "Cannot append to <path>: <reason>".
void AppendToFileOrThrow(const std::filesystem::path& path, std::string_view text);

}  // namespace engine::platform
