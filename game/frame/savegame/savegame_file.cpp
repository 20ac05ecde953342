#include "game/frame/savegame/savegame_file.hpp"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/atomic_file.hpp"

namespace savegame {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

SavegameFile::SavegameFile(std::string path) : _path(std::move(path)) {}

bool SavegameFile::Exists() const { return std::filesystem::is_regular_file(_path); }

std::string SavegameFile::Read() const {
    std::ifstream stream(_path, std::ios::binary);
    if (!stream) ThrowErrno("Cannot open " + _path);
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) ThrowErrno("Cannot read " + _path);
    return std::move(text).str();
}

void SavegameFile::Write(const std::string& text) const { engine::platform::WriteFileAtomicallyOrThrow(_path, text); }

void SavegameFile::CopyAside() const {
    std::filesystem::copy_file(_path, BrokenCopyPath(), std::filesystem::copy_options::overwrite_existing);
}

}  // namespace savegame
