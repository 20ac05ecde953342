/*
 * Answers the level-won panel's questions by forwarding them to the scene manager, the sprite
 * service and the art kit.
 */
#include "game/collection/wallpapers/album_wallpaper_unlocks.hpp"

#include "game/frame/scenes/scene_index.hpp"

namespace wallpapers {

bool AlbumWallpaperUnlocks::AlbumAvailable() const { return _scenes.IsRegistered(scenes::SceneIndex::COLLECTION); }

engine::gfx::Sprite AlbumWallpaperUnlocks::SimpleWallpaperPreview(int level) const {
    return Preview(_sprites.GetSimpleWallpaperPreviewSprite(level));
}

engine::gfx::Sprite AlbumWallpaperUnlocks::LiveWallpaperPreview(int chapter) const {
    return Preview(_sprites.GetLiveWallpaperPreviewSprite(chapter));
}

engine::gfx::Sprite AlbumWallpaperUnlocks::Preview(const engine::assets::AssetReference& reference) const {
    // When the art kit yields no sprite for the id, the caller gets a default-constructed one
    // instead of an error.
    return _artKit.Sprite(reference.Id(), KPreviewWidth).value_or(engine::gfx::Sprite{});
}

}  // namespace wallpapers
