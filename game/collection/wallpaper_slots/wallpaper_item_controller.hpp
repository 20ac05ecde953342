#pragma once
// Wires one wallpaper's model to its slot: the picture and name, the lock with the
// level that unlocks it, and the install button of an owned wallpaper, which hands
// the wallpaper to the install service. A live wallpaper's slot goes last among its
// siblings.
#include "engine/assets/art_kit.hpp"
#include "game/collection/wallpaper_slots/wallpaper_item_view.hpp"
#include "game/collection/wallpapers/wallpaper_install_service.hpp"
#include "game/collection/wallpapers/wallpaper_model.hpp"
#include "game/collection/wallpapers/wallpaper_sprite_service.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace wallpaper_slots {

class WallpaperItemController final {
public:
    static constexpr const char* KFoundInChests = "Find it in a chest";
    // The preview's tint while the wallpaper is not owned, and the darker one while locked.
    static constexpr engine::gfx::Color KLockedTint{0.55f, 0.55f, 0.6f, 1};
    static constexpr engine::gfx::Color KUnavailableTint{0.32f, 0.32f, 0.36f, 1};

    struct Services {
        wallpapers::IWallpaperInstallService& installService;
        const wallpapers::IWallpaperSpriteService& sprites;
        audio::IAudioService& audioService;
        engine::assets::ArtKit& artKit;
        lifetime::IDisposer& disposer;
    };

    WallpaperItemController(const wallpapers::IWallpaperModel& model, WallpaperItemView& view, Services services);
    WallpaperItemController(const WallpaperItemController&) = delete;
    WallpaperItemController& operator=(const WallpaperItemController&) = delete;

private:
    void UpdateState(wallpapers::WallpaperState state);
    void OnButtonClicked();

    const wallpapers::IWallpaperModel& _model;
    WallpaperItemView& _view;
    Services _services;
};

}  // namespace wallpaper_slots
