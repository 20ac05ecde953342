#include "game/collection/wallpapers/wallpaper_service.hpp"

#include <filesystem>

namespace wallpapers {

WallpaperService::WallpaperService(bool isWallpaperContext, const engine::platform::IPlatformInfo& platformInfo,
                                   WallpaperSettingsFile settingsFile, engine::platform::ILiveWallpaperStarter& starter)
    : _isWallpaperContext(isWallpaperContext),
      _platformInfo(platformInfo),
      _settingsFile(std::move(settingsFile)),
      _starter(starter) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(_settingsFile.Path(), error))) _settingsFile.Write(0);
    _lastChapter = _settingsFile.Read().value_or(0);
}

bool WallpaperService::LiveWallpapersSupported() const {
    return _platformInfo.Platform() != engine::platform::RuntimePlatform::IPhone;
}

int WallpaperService::LiveWallpaperChapter() {
    if (const auto chapter = _settingsFile.Read()) _lastChapter = *chapter;
    return _lastChapter;
}

void WallpaperService::SetLiveWallpaperChapter(int chapter) {
    if (_settingsFile.Write(chapter)) _lastChapter = chapter;
}

}  // namespace wallpapers
