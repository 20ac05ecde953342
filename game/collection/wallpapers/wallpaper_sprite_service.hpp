#pragma once
// A wallpaper's name, preview and full picture by its key: the welcome wallpaper's
// from the wallpaper configuration, a chapter's live wallpaper from the chapter's
// live-wallpaper pictures, a level's wallpaper from the level (its full picture is
// the level's own background).
#include <string>

#include "engine/assets/asset_loader.hpp"
#include "game/collection/wallpapers/wallpaper_config.hpp"
#include "game/collection/wallpapers/wallpaper_item_data.hpp"
#include "game/gameplay/config/level_config.hpp"

namespace wallpapers {

class IWallpaperSpriteService {
public:
    virtual ~IWallpaperSpriteService() = default;
    virtual const engine::assets::AssetReference& GetPreviewSprite(WallpaperItemData data) const = 0;
    virtual engine::assets::AsyncLoadHandle<engine::gfx::Sprite> GetSpriteWallpaper(WallpaperItemData data) const = 0;
    // Level numbers and chapter numbers count from 1.
    virtual const engine::assets::AssetReference& GetSimpleWallpaperPreviewSprite(int levelNumber) const = 0;
    virtual const engine::assets::AssetReference& GetLiveWallpaperPreviewSprite(int chapterNumber) const = 0;
    virtual std::string GetWallpaperName(WallpaperItemData data) const = 0;
    virtual std::string GetSimpleWallpaperName(int levelNumber) const = 0;
    virtual std::string GetLiveWallpaperName(int chapterNumber) const = 0;
};

class WallpaperSpriteService final : public IWallpaperSpriteService {
public:
    static constexpr const char* KWelcomeWallpaperName = "Welcome Gift";

    WallpaperSpriteService(const IWallpaperConfig& config, const configs::LevelConfig& levelConfig,
                           engine::assets::AssetLoader& loader)
        : _config(config), _levelConfig(levelConfig), _loader(loader) {}

    const engine::assets::AssetReference& GetPreviewSprite(WallpaperItemData data) const override;
    engine::assets::AsyncLoadHandle<engine::gfx::Sprite> GetSpriteWallpaper(WallpaperItemData data) const override;
    const engine::assets::AssetReference& GetSimpleWallpaperPreviewSprite(int levelNumber) const override;
    const engine::assets::AssetReference& GetLiveWallpaperPreviewSprite(int chapterNumber) const override;
    std::string GetWallpaperName(WallpaperItemData data) const override;
    std::string GetSimpleWallpaperName(int levelNumber) const override;
    std::string GetLiveWallpaperName(int chapterNumber) const override;

private:
    const IWallpaperConfig& _config;
    const configs::LevelConfig& _levelConfig;
    engine::assets::AssetLoader& _loader;
};

}  // namespace wallpapers
