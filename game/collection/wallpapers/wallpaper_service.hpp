#pragma once
// The device's wallpaper bridge. The mode comes from how the program was started
// (--live-wallpaper), never from the absence of a window. Building it creates the
// live wallpaper's settings file with the welcome wallpaper when there is none.
// Live wallpapers run on Android and, with the desktop stand-ins, on the desktop.
#include "engine/platform/i_platform_info.hpp"
#include "engine/platform/live_wallpaper_starter.hpp"
#include "game/collection/wallpapers/i_wallpaper_service.hpp"
#include "game/collection/wallpapers/wallpaper_settings_file.hpp"

namespace wallpapers {

class WallpaperService final : public IWallpaperService {
public:
    WallpaperService(bool isWallpaperContext, const engine::platform::IPlatformInfo& platformInfo,
                     WallpaperSettingsFile settingsFile, engine::platform::ILiveWallpaperStarter& starter);

    bool IsWallpaperContext() const override { return _isWallpaperContext; }
    bool LiveWallpapersSupported() const override;
    int LiveWallpaperChapter() override;
    void SetLiveWallpaperChapter(int chapter) override;
    void StartLiveWallpaperService() override { _starter.Start(); }

private:
    bool _isWallpaperContext;
    const engine::platform::IPlatformInfo& _platformInfo;
    WallpaperSettingsFile _settingsFile;
    engine::platform::ILiveWallpaperStarter& _starter;
    int _lastChapter = 0;
};

}  // namespace wallpapers
