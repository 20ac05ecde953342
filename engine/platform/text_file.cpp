#include "engine/platform/text_file.hpp"

#include <fstream>
#include <sstream>

namespace engine::platform {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    // A folder opens as a stream of no bytes.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace engine::platform
