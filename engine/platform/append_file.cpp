/*
 * Appends text through a descriptor opened for append, repeating the write until all of it is out.
 */
#include "engine/platform/append_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/regular_file.hpp"

namespace engine::platform {

void AppendToFileOrThrow(const std::filesystem::path& path, std::string_view text) {
    constexpr const char* KAction = "Cannot append to";
    const FileDescriptor file = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, KAction);
    // A write may take only part: if 60 of 100 bytes go out, the next turn starts at byte 60.
    while (!text.empty()) {
        const auto written = ::write(file.Get(), text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) ThrowFileError(path, KAction, written < 0 ? std::strerror(errno) : "nothing was written");
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace engine::platform
