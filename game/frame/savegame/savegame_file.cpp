#include "game/frame/savegame/savegame_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace savegame {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

// Writes all of `text` to `path` and flushes it to storage before closing.
void WriteDurably(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("Cannot open " + path);
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(fd, text.data() + written, text.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) {
            const int error = errno;
            ::close(fd);
            throw std::system_error(error, std::generic_category(), "Cannot write " + path);
        }
        written += static_cast<size_t>(result);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        throw std::system_error(error, std::generic_category(), "Cannot flush " + path);
    }
    if (::close(fd) != 0) ThrowErrno("Cannot close " + path);
}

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

void SavegameFile::Write(const std::string& text) const {
    const std::filesystem::path target(_path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    const std::string temporary = _path + ".tmp";
    try {
        WriteDurably(temporary, text);
        std::filesystem::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

void SavegameFile::CopyAside() const {
    std::filesystem::copy_file(_path, BrokenCopyPath(), std::filesystem::copy_options::overwrite_existing);
}

}  // namespace savegame
