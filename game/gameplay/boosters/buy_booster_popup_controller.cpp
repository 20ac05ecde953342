/*
 * Runs the buy popup from the opening command to the closing checkmark. The command fills the view
 * for one booster type and opens the popup; the buy button then either completes the purchase or
 * sends the player to the shop. The booster type and the tutorial flag set at opening steer
 * everything after, while price and coins are read anew at each decision. MustBuy links the parts:
 * it hides the close button and makes the popup count as animating.
 */
#include "game/gameplay/boosters/buy_booster_popup_controller.hpp"

#include "game/gameplay/boosters/booster_price.hpp"
#include "game/gameplay/core/open_shop_command.hpp"

namespace boosters {

using tutorial::TutorialProgressType;

BuyBoosterPopupController::BuyBoosterPopupController(engine::di::Lazy<BuyBoosterPopupView> lazyView,
                                                     pausing::IPauseService& pauseService,
                                                     audio::IAudioService& audioService,
                                                     popups::IPopupService& popupService, lifetime::IDisposer& disposer,
                                                     engine::tween::TweenManager& tweens, BuyBoosterServices services)
    : AbstractPopupController(std::move(lazyView), pauseService, audioService, popupService, disposer, tweens),
      _services(services) {}

void BuyBoosterPopupController::Initialize() {
    Disposer().Add(_services.messageBroker.Receive<OpenBuyBoosterPopupCommand>().Subscribe(
        [this](const OpenBuyBoosterPopupCommand& command) { OpenPopup(command); }));
    // The coins can change while the popup is up (a shop on top of it pays out).
    Disposer().Add(_services.resourcesService.Coins().Subscribe([this](uint32_t) {
        // A closed popup can be skipped, because SetupPopup sets the button afresh at the next
        // opening.
        if (State() != popups::PopupState::Closed) UpdateCloseButton();
    }));
}

uint32_t BuyBoosterPopupController::GetPrice(const BoosterSettings& boosterSettings) const {
    return BoosterPrice(boosterSettings, _services.tutorialModel.GetBoosterTutorial(boosterSettings.Type()).Value());
}

std::string BuyBoosterPopupController::GetPriceString(uint32_t price) {
    return price == 0 ? "FREE" : "<sprite index=0>" + std::to_string(price);
}

bool BuyBoosterPopupController::IsAnimating() const {
    return AbstractPopupController::IsAnimating() || MustBuy() || CheckmarkRunning();
}

void BuyBoosterPopupController::InitializeView() {
    auto& view = View();
    DrawThroughOverlayCamera(_services.overlayCameraView);
    if (auto* buy = view.BuyButton()) {
        Disposer().Add(buy->OnClick().Subscribe([this](engine::rx::Unit) {
            // Asks the base class and not the override, which also counts MustBuy: with that, the
            // button would be dead exactly when the player has to press it.
            if (AbstractPopupController::IsAnimating() || CheckmarkRunning()) return;
            OnBuyButtonClicked();
        }));
    }
}

void BuyBoosterPopupController::OnDispose() {
    // The field is emptied before Dispose runs, so CheckmarkRunning already answers false if
    // anything asks during the disposal.
    if (auto running = std::exchange(_tweenDisposable, nullptr)) running->Dispose();
}

void BuyBoosterPopupController::OpenPopup(const OpenBuyBoosterPopupCommand& command) {
    // The view is reused, and a purchase leaves the checkmark shown and the price hidden, so both
    // are reset here.
    View().SetCheckmarkVisible(false);
    _boosterType = command.Type;
    SetupPopup(_boosterType);
    AbstractPopupController::OpenPopup();
}

void BuyBoosterPopupController::SetupPopup(BoosterType boosterType) {
    const auto& settings = _services.boosterConfig.GetBoosterSettings(boosterType);
    auto& view = View();
    if (auto sprite = _services.artKit.Sprite(settings.Sprite().Id())) view.SetBoosterIcon(*sprite);
    view.SetBoosterName(settings.Name());
    view.SetBoosterDescription(settings.Description());
    view.SetBoosterPrice(GetPriceString(GetPrice(settings)));
    // Taken once per opening and not followed afterwards. It has to be set before
    // UpdateCloseButton, which reads it through MustBuy.
    _isTutorialActive =
        _services.tutorialModel.GetBoosterTutorial(boosterType).Value() == TutorialProgressType::InProgress;
    UpdateCloseButton();
}

bool BuyBoosterPopupController::MustBuy() const {
    if (!_isTutorialActive) return false;
    // With a price of 100 and 80 coins this is false and the close button shows. If the shop
    // raises the coins to 120, it turns true and the coin subscription hides the button again.
    return _services.resourcesService.EnoughCoins(GetPrice(_services.boosterConfig.GetBoosterSettings(_boosterType)));
}

void BuyBoosterPopupController::UpdateCloseButton() { View().SetCloseButtonVisible(!MustBuy()); }

void BuyBoosterPopupController::OnBuyButtonClicked() {
    AudioService().PlayButtonClickSfx();
    const uint32_t price = GetPrice(_services.boosterConfig.GetBoosterSettings(_boosterType));
    if (!_services.resourcesService.EnoughCoins(price)) {
        _services.messageBroker.Publish(shop::OpenShopCommand{rewards::ItemType::Coin});
        return;
    }
    _services.resourcesService.SubtractCoins(price);
    _services.boosterModelPool.GetBoosterModel(_boosterType).AddBooster(1);
    // Comes after AddBooster, so observers of the selection are told once the booster has been
    // added.
    _services.boosterSelectionModel.SelectedBooster().SetValue(_boosterType);
    AnimateSuccessClose();
}

void BuyBoosterPopupController::AnimateSuccessClose() {
    auto sequence = View().AnimateCheckmark(Tweens());
    sequence.OnComplete([this] { ClosePopup(); });
    // Kept for two uses: CheckmarkRunning blocks a second purchase while it plays, and OnDispose
    // ends it, as its callback holds this.
    _tweenDisposable = tweens::ToDisposable(sequence, true);
}

}  // namespace boosters
