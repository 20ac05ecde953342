/*
 * Supplies the album's views with predictable wallpaper data and records install requests, so a
 * test can tell from a name or from the installed list which wallpaper a view used.
 */
#pragma once
// Wallpaper pictures and installs for tests of the album's views: every wallpaper is
// named by its key ("1/3", "2/-1") and previewed with the same small picture, and
// installs are counted, never carried out.
#include <string>
#include <vector>

#include "game/collection/wallpapers/wallpaper_install_service.hpp"
#include "game/collection/wallpapers/wallpaper_sprite_service.hpp"

namespace test_support {

class NamedWallpapers final : public wallpapers::IWallpaperSpriteService {
public:
    using WallpaperItemData = wallpapers::WallpaperItemData;

    const engine::assets::AssetReference& GetPreviewSprite(WallpaperItemData) const override { return _preview; }
    // The handle is default-constructed, so no full-size picture is loaded here.
    engine::assets::AsyncLoadHandle<engine::gfx::Sprite> GetSpriteWallpaper(WallpaperItemData) const override {
        return {};
    }
    const engine::assets::AssetReference& GetSimpleWallpaperPreviewSprite(int) const override { return _preview; }
    const engine::assets::AssetReference& GetLiveWallpaperPreviewSprite(int) const override { return _preview; }
    std::string GetWallpaperName(WallpaperItemData data) const override {
        // The slash keeps different keys apart: chapter 1 with level 23 gives "1/23", chapter 12
        // with level 3 gives "12/3".
        return std::to_string(data.Chapter) + "/" + std::to_string(data.LevelIndex);
    }
    std::string GetSimpleWallpaperName(int) const override { return {}; }
    std::string GetLiveWallpaperName(int) const override { return {}; }

private:
    engine::assets::AssetReference _preview{"icon/star"};
};

class CountedInstalls final : public wallpapers::IWallpaperInstallService {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& Installing() const override { return _installing; }
    // Requests are kept in call order, repeats included, and Installing stays false throughout.
    void Install(wallpapers::WallpaperItemData wallpaper) override { installed.push_back(wallpaper); }

    std::vector<wallpapers::WallpaperItemData> installed;

private:
    engine::rx::ReactiveProperty<bool> _installing{false};
};

}  // namespace test_support
