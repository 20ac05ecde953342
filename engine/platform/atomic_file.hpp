#pragma once
#include <filesystem>
#include <string_view>

namespace engine::platform {

// Replaces `path` with `contents` so that a reader, or a crash at any moment, sees
// either the old file or the new one, never a mix: the text goes to a temporary
// file beside it, reaches the disk, and is renamed over the target. Creates the
// folder when missing. Logs an error and returns false on failure, leaving the old
// file untouched and no temporary file behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The same for callers that report the failure in their own words: logs nothing and
// throws std::system_error, whose text is the one WriteFileAtomically logs.
void WriteFileAtomicallyOrThrow(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine::platform
