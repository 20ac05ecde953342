#include "engine/platform/text_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/platform/regular_file.hpp"

namespace engine::platform {

namespace {

constexpr const char* KAction = "Cannot read";
constexpr std::size_t KChunk = 64 * 1024;

}  // namespace

std::string ReadTextFileOrThrow(const std::filesystem::path& path, std::size_t maxSize) {
    const FileDescriptor file = OpenRegularFile(path, O_RDONLY, KAction);
    std::string text;
    // One byte past the bound tells a file at the bound from a larger one; the size
    // the folder reports is not trusted, the file may grow while it is read.
    while (text.size() <= maxSize) {
        const std::size_t offset = text.size();
        text.resize(offset + std::min(KChunk, maxSize + 1 - offset));
        const auto count = ::read(file.Get(), text.data() + offset, text.size() - offset);
        if (count < 0 && errno == EINTR) {
            text.resize(offset);
            continue;
        }
        if (count < 0) ThrowFileError(path, KAction, std::strerror(errno));
        text.resize(offset + static_cast<std::size_t>(count));
        if (count == 0) return text;
    }
    ThrowFileError(path, KAction, "it is larger than " + std::to_string(maxSize) + " bytes");
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxSize) {
    try {
        return ReadTextFileOrThrow(path, maxSize);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace engine::platform
