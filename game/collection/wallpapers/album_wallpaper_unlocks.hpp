#pragma once
// What the level-won panel announces of the wallpapers a won level unlocked: their
// names and previews from the wallpaper pictures, and the album's wallpapers tab.
// Nothing is announced while the game has no album scene to collect them in.
#include "engine/assets/art_kit.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/collection/wallpapers/wallpaper_sprite_service.hpp"
#include "game/gameplay/core/i_collection_model.hpp"
#include "game/progression/level_won/i_wallpaper_unlocks.hpp"

namespace wallpapers {

class AlbumWallpaperUnlocks final : public level_won::IWallpaperUnlocks {
public:
    // The width the previews are painted at: the sub-panel's picture frames.
    static constexpr int KPreviewWidth = 340;

    AlbumWallpaperUnlocks(const IWallpaperSpriteService& sprites, album::ICollectionModel& collectionModel,
                          const engine::scene::SceneManager& scenes, engine::assets::ArtKit& artKit)
        : _sprites(sprites), _collectionModel(collectionModel), _scenes(scenes), _artKit(artKit) {}

    bool AlbumAvailable() const override;
    std::string SimpleWallpaperName(int level) const override { return _sprites.GetSimpleWallpaperName(level); }
    engine::gfx::Sprite SimpleWallpaperPreview(int level) const override;
    std::string LiveWallpaperName(int chapter) const override { return _sprites.GetLiveWallpaperName(chapter); }
    engine::gfx::Sprite LiveWallpaperPreview(int chapter) const override;
    void SelectWallpapersTab() override { _collectionModel.SwitchTab(album::AlbumTab::Wallpapers); }

private:
    engine::gfx::Sprite Preview(const engine::assets::AssetReference& reference) const;

    const IWallpaperSpriteService& _sprites;
    album::ICollectionModel& _collectionModel;
    const engine::scene::SceneManager& _scenes;
    engine::assets::ArtKit& _artKit;
};

}  // namespace wallpapers
