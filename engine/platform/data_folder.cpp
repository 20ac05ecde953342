/*
 * Picks the per-user folder when no path is given, fixes it as an absolute path at construction,
 * and touches the disk only when Ensure is called.
 */
#include "engine/platform/data_folder.hpp"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace engine::platform {

namespace {

constexpr std::string_view kFolderName = "fernwick";

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path)
    : _path(std::filesystem::absolute(path.empty() ? DefaultPath(&std::getenv) : path)) {}

void DataFolder::Ensure() const {
    std::error_code error;
    // An existing folder is no error here, so Ensure may be called again.
    std::filesystem::create_directories(_path, error);
    if (error) throw std::system_error(error, "Cannot create the data folder " + _path.string());
}

std::filesystem::path DataFolder::DefaultPath(const Environment& environment) {
    const char* dataHome = environment("XDG_DATA_HOME");
    // "/data" gives "/data/fernwick"; an empty value is not absolute, so HOME is tried next.
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / kFolderName;
    const char* home = environment("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    return std::filesystem::path("fernwick-data");
}

}  // namespace engine::platform
