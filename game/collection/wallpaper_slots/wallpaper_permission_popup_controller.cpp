/*
 * Wires the popup in two stages. Initialize listens for the permission model's request and leaves
 * the lazily supplied view alone; InitializeView works on the view itself, setting its camera and
 * its settings button.
 */
#include "game/collection/wallpaper_slots/wallpaper_permission_popup_controller.hpp"

namespace wallpaper_slots {

WallpaperPermissionPopupController::WallpaperPermissionPopupController(
    engine::di::Lazy<WallpaperPermissionPopupView> lazyView, pausing::IPauseService& pauseService,
    audio::IAudioService& audioService, popups::IPopupService& popupService, lifetime::IDisposer& disposer,
    engine::tween::TweenManager& tweens, Services services)
    : AbstractPopupController(std::move(lazyView), pauseService, audioService, popupService, disposer, tweens),
      _services(services) {}

void WallpaperPermissionPopupController::Initialize() {
    // The handler captures this, so the disposer must end the subscription before the controller
    // is destroyed.
    Disposer().Add(
        _services.permissionModel.OpenPermissionPopup().Subscribe([this](engine::rx::Unit) { OpenPopup(); }));
}

void WallpaperPermissionPopupController::InitializeView() {
    auto& view = View();
    DrawThroughOverlayCamera(_services.overlayCameraView);
    Disposer().Add(view.SettingsButton().OnClick().Subscribe([this](engine::rx::Unit) {
        // Drops clicks during the popup's animation, so a second tap while it closes does not open
        // the settings again.
        if (IsAnimating()) return;
        AudioService().PlayButtonClickSfx();
        _services.gallery.OpenAppSettings();
        ClosePopup();
    }));
}

}  // namespace wallpaper_slots
