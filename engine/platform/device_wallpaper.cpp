/*
 * Passes the PNG bytes, viewed as characters without a copy, to the atomic writer and returns its
 * result.
 */
#include "engine/platform/device_wallpaper.hpp"

#include <string_view>

#include "engine/platform/atomic_file.hpp"

namespace engine::platform {

bool FileDeviceWallpaper::SetWallpaper(std::span<const uint8_t> png) {
    return WriteFileAtomically(_path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace engine::platform
