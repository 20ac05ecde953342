/*
 * Finds the content folder from the running binary's path, or uses a relative "content" when
 * /proc/self/exe cannot be read.
 */
#include "app/content_folder.hpp"

#include <system_error>

namespace app {

std::filesystem::path ContentFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::path("content");
    return executable.parent_path().parent_path() / "content";
}

}  // namespace app
