/*
 * Connects one wallpaper model to its slot. The constructor fills in what does not change, such as
 * the texts, preview and name, and subscribes to the state, which UpdateState turns into
 * visibility and colours. A click on a collected wallpaper passes its data to the install service.
 */
#include "game/collection/wallpaper_slots/wallpaper_item_controller.hpp"

#include <string>

namespace wallpaper_slots {

using wallpapers::WallpaperState;

// Both subscriptions capture this, so the controller must outlive them and must not move.
WallpaperItemController::WallpaperItemController(const wallpapers::IWallpaperModel& model, WallpaperItemView& view,
                                                 Services services)
    : _model(model), _view(view), _services(services) {
    _services.disposer.Add(_view.Button().OnClick().Subscribe([this](engine::rx::Unit) { OnButtonClicked(); }));
    _view.SetLiveLabelEnabled(_model.IsLive() && _model.IsLiveSupported());
    _view.SetButtonText(KFoundInChests);
    _view.SetButtonTextVisible(false);
    _view.SetUnlockText("Unlocks at Level " + std::to_string(_model.UnlockLevel()));
    _services.disposer.Add(_model.State().Subscribe([this](WallpaperState state) { UpdateState(state); }));
    // This changes the sibling order but not the position; the slot lands in its new place when
    // the container's ArrangeSlots runs after all the controllers are made.
    if (_model.IsLive()) _view.GetNode().SetAsLastSibling();
    const auto& preview = _services.sprites.GetPreviewSprite(_model.Data());
    _view.SetPreviewSprite(
        _services.artKit.Sprite(preview.Id(), WallpaperItemView::KPreviewWidth).value_or(engine::gfx::Sprite{}));
    _view.SetName(_services.sprites.GetWallpaperName(_model.Data()));
}

void WallpaperItemController::UpdateState(WallpaperState state) {
    // Each state shows one of three things: the button when collected, the button text when
    // unlocked, the lock when locked. The name appears only with the button.
    _view.SetButtonVisible(state == WallpaperState::Collected);
    _view.SetButtonTextVisible(state == WallpaperState::Unlocked);
    _view.SetLockVisible(state == WallpaperState::Locked);
    _view.SetNameVisible(state == WallpaperState::Collected);
    switch (state) {
        case WallpaperState::Collected:
            _view.SetPreviewTint(engine::gfx::Color::White());
            // The highlight needs live support too, under the same condition as the live label, so
            // an unsupported live wallpaper looks like an ordinary one.
            _view.SetSlotColor(_model.IsLive() && _model.IsLiveSupported() ? engine::gfx::Color::FromRgb(0xFFE9A8)
                                                                            : engine::gfx::Color::White());
            break;
        case WallpaperState::Unlocked:
            _view.SetPreviewTint(KLockedTint);
            _view.SetSlotColor(KLockedTint);
            break;
        case WallpaperState::Locked:
            _view.SetPreviewTint(KUnavailableTint);
            _view.SetSlotColor(KLockedTint);
            break;
    }
}

void WallpaperItemController::OnButtonClicked() {
    _services.audioService.PlayButtonClickSfx();
    // The sound plays for any click, but only a collected wallpaper is installed.
    if (_model.State().Value() == WallpaperState::Collected) _services.installService.Install(_model.Data());
}

}  // namespace wallpaper_slots
