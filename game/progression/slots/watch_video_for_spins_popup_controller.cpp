/*
 * Ties the spin offer's model to its popup. The model's open request shows the popup, its ad
 * readiness switches the watch button, and a press passes back to the model, whose result returns
 * to OnAdWatched.
 */
#include "game/progression/slots/watch_video_for_spins_popup_controller.hpp"

#include <fmt/format.h>

#include "game/gameplay/core/item_received_event.hpp"

namespace slots {

WatchVideoForSpinsPopupController::WatchVideoForSpinsPopupController(
    engine::di::Lazy<WatchVideoForSpinsPopupView> lazyView, pausing::IPauseService& pauseService,
    audio::IAudioService& audioService, popups::IPopupService& popupService, lifetime::IDisposer& disposer,
    engine::tween::TweenManager& tweens, Services services)
    : AbstractPopupController(std::move(lazyView), pauseService, audioService, popupService, disposer, tweens),
      _services(services) {}

void WatchVideoForSpinsPopupController::Initialize() {
    Disposer().Add(_services.model.OpenPopup().Subscribe([this](engine::rx::Unit) { OpenPopup(); }));
}

void WatchVideoForSpinsPopupController::InitializeView() {
    auto& view = View();
    DrawThroughOverlayCamera(_services.overlayCameraView);
    // An amount of 3 reads "+3 Spins".
    view.SetSpinsText(fmt::format("+{} Spins", _services.model.SpinsAmount()));
    // The readiness subscription may outlast the button, so it holds a weak reference and skips a
    // button that is gone.
    auto watchAd = views::WeakOf(view.WatchAdButton());
    Disposer().Add(_services.model.IsAdReady().Subscribe([watchAd](bool ready) {
        if (auto button = watchAd.lock()) button->interactable = ready;
    }));
    Disposer().Add(view.WatchAdButton().OnClick().Subscribe([this](engine::rx::Unit) {
        // Presses are dropped while the popup animates, so no ad starts halfway through opening or
        // closing.
        if (IsAnimating()) return;
        AudioService().PlayButtonClickSfx();
        _services.model.WatchAd(_alive.Guard([this](ads::VideoResult result) { OnAdWatched(result); }));
    }));
}

void WatchVideoForSpinsPopupController::OnAdWatched(ads::VideoResult result) {
    if (result != ads::VideoResult::Finished) return;
    // No spins are added here. The save comes before the event, so its listeners run after the
    // save call, and the popup closes last.
    _services.savegameService.Save(false);
    _services.messageBroker.Publish(
        rewards::ItemReceivedEvent::Spins(rewards::ItemSource::Ads, _services.model.SpinsAmount()));
    ClosePopup();
}

}  // namespace slots
