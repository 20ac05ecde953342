/*
 * Ties one path to the platform's file helpers, which do the reading, the atomic writing and the
 * clean-up.
 */
#include "game/frame/savegame/savegame_file.hpp"

#include <filesystem>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/text_file.hpp"

namespace savegame {

SavegameFile::SavegameFile(std::string path) : _path(std::move(path)) {}

bool SavegameFile::Exists() const {
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present; following it would report nothing there.
    return std::filesystem::exists(std::filesystem::symlink_status(_path, error));
}

std::string SavegameFile::Read() const { return engine::platform::ReadTextFileOrThrow(_path); }

void SavegameFile::Write(const std::string& text) const { engine::platform::WriteFileAtomicallyOrThrow(_path, text); }

void SavegameFile::MoveAside() const { std::filesystem::rename(_path, BrokenCopyPath()); }

void SavegameFile::RemoveStaleTemporaries() const { engine::platform::RemoveStaleTemporaries(_path); }

}  // namespace savegame
