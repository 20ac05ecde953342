#pragma once
// The device's wallpaper bridge. The mode comes from how the program was started
// (--live-wallpaper), never from the absence of a window. Building it creates the
// live wallpaper's settings file with the welcome wallpaper when there is none.
// Live wallpapers run on Android and, with the desktop stand-ins, on the desktop.
//
// Pictures go out as PNG files of the sprite's own rectangle. A gallery file is
// named after the sprite, made safe for a file name: anything but letters, digits,
// '-' and '_' becomes '_', so no name can climb out of the album or be empty.
#include <string>

#include "engine/platform/device_wallpaper.hpp"
#include "engine/platform/i_platform_info.hpp"
#include "engine/platform/live_wallpaper_starter.hpp"
#include "engine/platform/photo_gallery.hpp"
#include "game/collection/wallpapers/i_wallpaper_service.hpp"
#include "game/collection/wallpapers/wallpaper_settings_file.hpp"

namespace wallpapers {

class WallpaperService final : public IWallpaperService {
public:
    static constexpr const char* KGalleryAlbum = "Wallpapers";

    struct Device {
        engine::platform::ILiveWallpaperStarter& liveWallpaperStarter;
        engine::platform::IDeviceWallpaper& wallpaper;
        engine::platform::IPhotoGallery& gallery;
    };

    WallpaperService(bool isWallpaperContext, const engine::platform::IPlatformInfo& platformInfo,
                     WallpaperSettingsFile settingsFile, Device device);

    // The gallery file name of a sprite's picture.
    static std::string GalleryFileName(const std::string& spriteName);

    bool IsWallpaperContext() const override { return _isWallpaperContext; }
    bool LiveWallpapersSupported() const override;
    int LiveWallpaperChapter() override;
    bool SetLiveWallpaperChapter(int chapter) override;
    bool StartLiveWallpaperService() override { return _device.liveWallpaperStarter.Start(); }
    bool SetSpriteWallpaper(const engine::gfx::Sprite& sprite) override;
    void SaveWallpaperToGallery(const engine::gfx::Sprite& sprite, GalleryCallback done) override;

private:
    bool _isWallpaperContext;
    const engine::platform::IPlatformInfo& _platformInfo;
    WallpaperSettingsFile _settingsFile;
    Device _device;
    int _lastChapter = 0;
};

}  // namespace wallpapers
