#pragma once
// The phone's own wallpaper component: it sets the static wallpaper from a PNG file's
// bytes. On the desktop the wallpaper is a file, "device/wallpaper.png" in the data
// folder, written whole (a reader sees the old picture or the new one, never a mix).
#include <cstdint>
#include <filesystem>
#include <span>

namespace engine::platform {

class IDeviceWallpaper {
public:
    virtual ~IDeviceWallpaper() = default;
    // False when the device did not take the picture.
    virtual bool SetWallpaper(std::span<const uint8_t> png) = 0;
};

class FileDeviceWallpaper final : public IDeviceWallpaper {
public:
    explicit FileDeviceWallpaper(const std::filesystem::path& dataFolder)
        : _path(dataFolder / "device" / "wallpaper.png") {}

    const std::filesystem::path& Path() const { return _path; }
    // Logs an error and returns false when the file cannot be written.
    bool SetWallpaper(std::span<const uint8_t> png) override;

private:
    std::filesystem::path _path;
};

}  // namespace engine::platform
