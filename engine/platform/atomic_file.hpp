#pragma once
#include <filesystem>
#include <string_view>

namespace engine::platform {

// Replaces `path` with `contents` so that a reader, or a crash at any moment, sees
// either the old file or the new one, never a mix: the text goes to a temporary
// file beside it, reaches the disk, and is renamed over the target, and then the
// folder reaches the disk too, so that a power cut cannot undo the rename. What was
// at the path is replaced, never written through: a symbolic link there is
// replaced, its target left alone. Creates the folder when missing. Logs an error
// and returns false on failure, leaving the old file untouched and no temporary
// file behind (a failed folder sync comes after the rename: the new file is in
// place but may not survive a power cut).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The same for callers that report the failure in their own words: logs nothing and
// throws std::system_error, whose text is the one WriteFileAtomically logs.
void WriteFileAtomicallyOrThrow(const std::filesystem::path& path, std::string_view contents);

// Removes what saves of `path` left behind when the process was killed mid-write:
// the regular files named like its temporary files. For the file's owner to call
// when it loads, before it writes again.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine::platform
