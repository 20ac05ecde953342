#pragma once
#include "engine/di/installer.hpp"

namespace wallpapers {

// The application context's wallpaper bridge, in the game and in the live
// wallpaper alike. `isWallpaperContext`: the program was started as the live wallpaper.
class WallpaperServiceInstaller final : public engine::di::Installer {
public:
    explicit WallpaperServiceInstaller(bool isWallpaperContext) : _isWallpaperContext(isWallpaperContext) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    bool _isWallpaperContext;
};

}  // namespace wallpapers
