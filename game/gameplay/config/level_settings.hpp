#pragma once
#include <string>

#include "engine/assets/asset_loader.hpp"
#include "engine/gfx/sprite.hpp"

namespace configs {

// One level: what it asks for, its name and its pictures.
class LevelSettings final {
public:
    LevelSettings() = default;
    LevelSettings(std::string levelName, int targetLevel, int targetAmount, std::string wallpaperPreview,
                  std::string background);

    // The level's title on the HUD and the name of its wallpaper.
    const std::string& LevelName() const { return _levelName; }
    // The element level the player must create and collect.
    int TargetLevel() const { return _targetLevel; }
    // How many such elements complete the level.
    int TargetAmount() const { return _targetAmount; }
    const engine::assets::AssetReference& WallpaperPreview() const { return _wallpaperPreview; }
    // The level's background, which is also its wallpaper picture; a load still
    // valid from an earlier call is handed out again instead of loading twice.
    engine::assets::AsyncLoadHandle<engine::gfx::Sprite> BackgroundSprite(engine::assets::AssetLoader& loader) const;

private:
    std::string _levelName;
    int _targetLevel = 0;
    int _targetAmount = 0;
    engine::assets::AssetReference _wallpaperPreview;
    engine::assets::AssetReference _background;
    mutable engine::assets::AsyncLoadHandle<engine::gfx::Sprite> _backgroundLoad;
};

}  // namespace configs
