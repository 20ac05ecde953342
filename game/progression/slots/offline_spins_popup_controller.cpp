/*
 * Carries the offline spin count from the spin timer model to the popup and the player's choice
 * back to it. Initialize subscribes to the count, OnOfflineSpins either updates the text of a
 * popup already showing or schedules an opening, and InitializeView wires the two buttons to the
 * model. The count is never stored here: the delayed opening reads it afresh from the model.
 */
#include "game/progression/slots/offline_spins_popup_controller.hpp"

#include <fmt/format.h>

namespace slots {

using popups::PopupState;
using tutorial::TutorialProgressType;

OfflineSpinsPopupController::OfflineSpinsPopupController(engine::di::Lazy<OfflineSpinsPopupView> lazyView,
                                                         pausing::IPauseService& pauseService,
                                                         audio::IAudioService& audioService,
                                                         popups::IPopupService& popupService,
                                                         lifetime::IDisposer& disposer,
                                                         engine::tween::TweenManager& tweens, Services services)
    : AbstractPopupController(std::move(lazyView), pauseService, audioService, popupService, disposer, tweens),
      _services(services) {
    // An opening that still waits for its frame is dropped when the disposer runs.
    disposer.Add(_pendingOpen);
}

std::string OfflineSpinsPopupController::SpinsText(int64_t spins) { return fmt::format("+{} Spins", spins); }

void OfflineSpinsPopupController::Initialize() {
    Disposer().Add(_services.spinTimerModel.OfflineSpins().Subscribe([this](int64_t spins) { OnOfflineSpins(spins); }));
}

void OfflineSpinsPopupController::OnOfflineSpins(int64_t spins) {
    if (spins <= 0 || _services.tutorialModel.SlotsTutorial().Value() != TutorialProgressType::Finished) return;
    if (State() == PopupState::Opening || State() == PopupState::Open) {
        View().SetSpinsText(SpinsText(spins));
        return;
    }
    // Set replaces an opening that is still waiting, so counts of 3 and then 5 within one frame
    // open the popup once. The count is read again because it may have changed or been handed over
    // in between.
    _pendingOpen->Set(_services.scheduler.TimerFrame(1).Subscribe([this](engine::rx::Unit) {
        const int64_t now = _services.spinTimerModel.OfflineSpins().Value();
        if (now <= 0) return;
        View().SetSpinsText(SpinsText(now));
        OpenPopup();
    }));
}

void OfflineSpinsPopupController::InitializeView() {
    auto& view = View();
    DrawThroughOverlayCamera(_services.overlayCameraView);
    auto& disposer = Disposer();
    disposer.Add(view.CloseWithSpinsButton().OnClick().Subscribe([this](engine::rx::Unit) {
        if (IsAnimating()) return;
        AudioService().PlayButtonClickSfx();
        _services.spinTimerModel.GiveOfflineSpinsNormal();
        ClosePopup();
    }));
    // The subscription belongs to the disposer and may outlast the button, hence the weak handle.
    auto watchAd = views::WeakOf(view.WatchAdButton());
    disposer.Add(_services.spinTimerModel.IsAdReady().Subscribe([watchAd](bool ready) {
        if (auto button = watchAd.lock()) button->interactable = ready;
    }));
    disposer.Add(view.WatchAdButton().OnClick().Subscribe([this](engine::rx::Unit) {
        if (IsAnimating()) return;
        AudioService().PlayButtonClickSfx();
        _services.spinTimerModel.WatchAd([this](ads::VideoResult result) { OnAdWatched(result); });
    }));
}

void OfflineSpinsPopupController::OnAdWatched(ads::VideoResult result) {
    // Any other result leaves the popup as it is, so Take can still hand the spins over.
    if (result != ads::VideoResult::Finished) return;
    _services.savegameService.Save(false);
    ClosePopup();
}

}  // namespace slots
