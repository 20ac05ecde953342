#pragma once
// "wallpapers.json": the level at whose first start the wallpapers unlock, and the
// welcome wallpaper's assets (its live-wallpaper scene, its full picture and its
// preview). Read by the game and by the live-wallpaper scene alike.
#include <filesystem>
#include <string>

#include "engine/assets/asset_loader.hpp"
#include "engine/assets/asset_reference.hpp"
#include "engine/gfx/sprite.hpp"

namespace wallpapers {

class IWallpaperConfig {
public:
    virtual ~IWallpaperConfig() = default;
    virtual int UnlockWallpapersLevel() const = 0;
    // The asset id of the welcome wallpaper's live-wallpaper scene.
    virtual const std::string& WelcomeWallpaper() const = 0;
    virtual const engine::assets::AssetReference& WelcomeWallpaperPreview() const = 0;
    // The welcome wallpaper's full picture; an earlier load still valid is reused.
    virtual engine::assets::AsyncLoadHandle<engine::gfx::Sprite> WelcomeWallpaperBg(
        engine::assets::AssetLoader& loader) const = 0;
};

class WallpaperConfig final : public IWallpaperConfig {
public:
    static constexpr const char* KFile = "wallpapers.json";

    static WallpaperConfig Load(const std::filesystem::path& contentFolder);
    static WallpaperConfig Parse(const std::string& text, const std::string& file = KFile);

    int UnlockWallpapersLevel() const override { return _unlockWallpapersLevel; }
    const std::string& WelcomeWallpaper() const override { return _welcomeWallpaper; }
    const engine::assets::AssetReference& WelcomeWallpaperPreview() const override { return _welcomeWallpaperPreview; }
    engine::assets::AsyncLoadHandle<engine::gfx::Sprite> WelcomeWallpaperBg(
        engine::assets::AssetLoader& loader) const override;

private:
    int _unlockWallpapersLevel = 4;
    std::string _welcomeWallpaper;
    engine::assets::AssetReference _welcomeWallpaperBg;
    engine::assets::AssetReference _welcomeWallpaperPreview;
    mutable engine::assets::AsyncLoadHandle<engine::gfx::Sprite> _welcomeWallpaperBgLoad;
};

}  // namespace wallpapers
