/*
 * Runs the slot machine screen, from the camera pan that shows it to the announcement of a prize.
 * Show builds the view on first use; a click, or Update while auto spin is on, leads to Spin,
 * which draws, pays and saves the result before the reels move, and OnSpinFinished then announces
 * it. The slot model is the shared state: Spin writes column positions and blur into it, and the
 * symbol controllers follow. IsSpinning is true from the start of Spin to the end of
 * OnSpinFinished and holds back new spins, closing and the ad offer.
 */
#include "game/progression/slots/slot_machine_controller.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/rx/combine_latest.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/gameplay/core/open_shop_command.hpp"
#include "game/progression/slots/reel_math.hpp"
#include "game/progression/slots/slot_element_extensions.hpp"

namespace slots {

using engine::rx::Unit;
using rewards::ItemType;
using tutorial::TutorialProgressType;

SlotMachineController::SlotMachineController(engine::scene::Node& viewParent, Services services,
                                             lifetime::IDisposer& disposer)
    : _viewParent(viewParent), _services(services), _disposer(disposer) {
    // Each of the three holds one running thing, the reel animation, the camera pan or the hold
    // timer; a new Set replaces the old one, and the disposer ends what is left.
    _disposer.Add(_spinSequence);
    _disposer.Add(_pan);
    _disposer.Add(_hold);
}

void SlotMachineController::Initialize() {
    auto& model = _services.slotModel;
    model.ResetScreenState();
    // After a spin cut short by the scene's end has been shown: the machine is still
    // and closed for everyone who watches it from the game context.
    lifetime::OnDisposal(_disposer, [&model] { model.ResetScreenState(); });
    _disposer.Add(model.ShowSlotMachine().Subscribe([this](Unit) { Show(); }));
    // The machine's first spin ends the slots tutorial: while it is here to take it,
    // the tutorial holds the board.
    auto& tutorialModel = _services.tutorialModel;
    _disposer.Add(tutorialModel.RegisterPresenter(tutorialModel.SlotsTutorial()));
}

void SlotMachineController::Show() {
    if (_view.expired()) BuildView();
    auto view = _view.lock();
    _services.slotModel.IsInSlotScreen().SetValue(true);
    _tutorialSpun = false;
    UpdateCloseButtonSorting();
    view->SetVisible(true);
    // The view stands one camera width to the right of x = 0. With a width of 10 it is placed at
    // 10 and the camera pans there; closing pans back to 0. The width is read at each show, so a
    // changed camera size is taken into account.
    const float outside = _services.gameCameraView.Camera().ViewSize().x;
    const auto at = view->Transform().Position();
    view->Transform().SetPosition({outside, at.y, 0});
    Pan(outside, {});
}

void SlotMachineController::BuildView() {
    auto& view = SlotMachineView::Create(_viewParent, _services.art, _services.gameCameraView.Camera());
    _view = engine::scene::MakeWeak(view);
    const SlotElementController::Services elementServices{_services.slotModel, _services.slotsConfig,
                                                          _services.upgradeModel, _services.elementSprites,
                                                          _services.art};
    // One controller for each pair of column and symbol, including symbols not on the reels now;
    // those stay hidden until they become active.
    for (int column = 0; column < KSlotColumnCount; ++column)
        for (const auto type : AllSlotElementTypes())
            _elements.push_back(std::make_unique<SlotElementController>(
                static_cast<SlotColumn>(column), type, view.SlotColumnTransform(static_cast<SlotColumn>(column)),
                elementServices, _disposer));
    view.SetRewardText("");
    _albumButton = _services.albumButtonFactory.Create(view.AlbumButton(), _disposer);

    auto& model = _services.slotModel;
    _disposer.Add(view.SpinButton().OnClick().Subscribe([this](Unit) {
        if (!_services.slotModel.IsSpinning().Value()) OnSpinClicked();
    }));
    // A press starts the hold timer if a spin is possible, and the release cancels it, so a short
    // press stays a single click. When the time runs out just the auto spin flag is set; Update
    // starts the spin.
    _disposer.Add(view.SpinButton().OnPointerDown().Subscribe([this](const engine::ui::PointerEvent&) {
        auto& slotModel = _services.slotModel;
        if (slotModel.IsSpinning().Value() || !slotModel.CanSpin().Value()) return;
        _hold->Set(_services.scheduler.Timer(KAutoSpinHoldTime, engine::loop::TimeKind::Unscaled)
                       .Subscribe([&slotModel](Unit) { slotModel.AutoSpinEnabled().SetValue(true); }));
    }));
    _disposer.Add(
        view.SpinButton().OnPointerUp().Subscribe([this](const engine::ui::PointerEvent&) { _hold->Set(nullptr); }));
    _disposer.Add(view.CloseButton().OnClick().Subscribe([this](Unit) {
        if (_services.slotModel.IsSpinning().Value()) return;
        _services.audioService.PlayButtonClickSfx();
        // The screen counts as left once the camera has arrived; until then the view stays
        // visible, as it is still in the picture.
        Pan(0, [this] {
            if (auto live = _view.lock()) live->SetVisible(false);
            _services.slotModel.IsInSlotScreen().SetValue(false);
        });
    }));
    _disposer.Add(view.StopButton().OnClick().Subscribe([this](Unit) {
        _services.audioService.PlayButtonClickSfx();
        _services.slotModel.AutoSpinEnabled().SetValue(false);
    }));
    // The counter follows BufferedSpins, while the ad offer further down watches Spins.
    _disposer.Add(_services.slotsPersistence.BufferedSpins().Subscribe([this](uint32_t spins) { ShowSpins(spins); }));
    _disposer.Add(_services.tutorialModel.SlotsTutorial().Subscribe([this](TutorialProgressType state) {
        if (auto live = _view.lock()) live->SetOverrideSpinButtonSorting(state != TutorialProgressType::Finished);
    }));
    // The combined value is not used: a change of either source is just the trigger, and
    // UpdateCloseButtonSorting reads the state itself.
    _disposer.Add(engine::rx::CombineLatest(_services.tutorialModel.EvolveBoosterTutorial().AsObservable(),
                                            model.IsSpinning().AsObservable(),
                                            [](TutorialProgressType, bool spinning) { return spinning; })
                      .Subscribe([this](bool) { UpdateCloseButtonSorting(); }));
    _disposer.Add(_services.spinTimerModel.TimerEnabled().Subscribe([this](bool enabled) {
        if (auto live = _view.lock()) live->SetTimeVisible(enabled);
    }));
    _disposer.Add(_services.scheduler.EveryUpdate().Subscribe([this](int64_t) {
        if (auto live = _view.lock(); live && live->Visible()) Update();
    }));
    _disposer.Add(model.AutoSpinEnabled().Subscribe([this](bool enabled) {
        if (auto live = _view.lock()) live->SetAutoSpinEnabled(enabled);
    }));
    // Pairwise compares the old and the new count, so going from 1 to 0 raises the flag, while
    // starting at 0 does not. Update acts on it later, when the reels are still.
    _disposer.Add(_services.slotsPersistence.Spins().AsObservable().Pairwise().Subscribe(
        [this](const std::pair<uint32_t, uint32_t>& spins) {
            if (spins.first != 0 && spins.second == 0) _shouldShowSpinsForAds = true;
        }));
}

void SlotMachineController::OnSpinClicked() {
    _services.audioService.PlayButtonClickSfx();
    if (_services.slotModel.CanSpin().Value()) {
        Spin();
    } else if (_services.watchVideoForSpinsModel.CanGetSpinsThroughAds()) {
        _services.watchVideoForSpinsModel.OpenPopup().OnNext({});
    } else {
        _services.messageBroker.Publish(shop::OpenShopCommand{ItemType::Spin});
    }
}

void SlotMachineController::Spin() {
    auto& model = _services.slotModel;
    if (!model.CanSpin().Value()) return;
    model.IsSpinning().SetValue(true);
    if (auto live = _view.lock()) live->SetRewardText("");
    const float count = static_cast<float>(model.ActiveElements().Count());
    // Read before the spin, since the machine's first spin ends the tutorial and the state might
    // no longer show it.
    const bool tutorialRunning = _services.tutorialModel.SlotsTutorial().Value() == TutorialProgressType::InProgress;
    const auto result = model.Spin();
    const auto reward = _services.slotRewardModel.GiveRewards(result);
    // The prize is paid and saved before the reels move, so it does not depend on the animation
    // being watched to its end.
    _services.savegameService.Save(false);
    const auto stops = model.CreateSlotColumnPositions(result);
    _tutorialSpun = _tutorialSpun || tutorialRunning;

    auto& tweens = _services.tweens;
    auto sequence = tweens.CreateSequence();
    for (int column = 0; column < KSlotColumnCount; ++column) {
        const auto slotColumn = static_cast<SlotColumn>(column);
        const float stop = static_cast<float>(stops[static_cast<size_t>(column)]);
        // One turn of the whole strip, ending on the stop.
        auto turn = [&tweens, &model, slotColumn, stop, count](double duration) {
            // The tween runs after this lambda has returned, so getter and setter share the value
            // on the heap.
            auto progress = std::make_shared<float>(0.0f);
            return tweens.To(
                [progress] { return *progress; },
                [progress, &model, slotColumn, stop, count](float value) {
                    *progress = value;
                    // With stop 2 and count 6 the position runs from -4 to 2. Both are the same
                    // place on the wrapped strip, so restarting the turn shows no jump. An
                    // overshooting ease takes value above 1, which carries the reel past its stop
                    // and back.
                    model.ColumnPosition(slotColumn).SetValue(stop - count + count * value);
                },
                1.0f, duration);
        };
        auto blurred = [&model, slotColumn](bool blur) { return [&model, slotColumn, blur] {
            model.ColumnBlurred(slotColumn).SetValue(blur);
        }; };
        // Each further column adds KBlurTimePerColumn. Dividing by KBlurTurns below makes the
        // loops together last blurTime, whatever the number of turns.
        const double blurTime = KBlurTime + KBlurTimePerColumn * column;
        auto reel = tweens.CreateSequence()
                        .AppendCallback(blurred(true))
                        .Append(turn(blurTime / KBlurTurns)
                                    .SetEase(engine::tween::Ease::Linear)
                                    .SetLoops(KBlurTurns, engine::tween::LoopType::Restart))
                        .AppendCallback(blurred(false))
                        .Append(turn(KLandTime).SetEase(engine::tween::Ease::OutBack, KLandOvershoot));
        sequence.Insert(KColumnDelay * column, reel);
    }
    // The reward is captured by value, as the local is gone when the reels land.
    sequence.OnComplete([this, reward] { OnSpinFinished(reward); });
    // Cut short (the scene ends), the reels jump to their stops and the reward is shown.
    _spinSequence->Set(tweens::ToDisposable(sequence, true));
}

void SlotMachineController::OnSpinFinished(const rewards::ItemReceivedEvent& reward) {
    auto view = _view.lock();
    if (view) view->SetRewardText(RewardText(reward));
    // The prize is already paid, so this is display alone. Coins below KAnnouncedCoins fly as
    // particles from the reward text, or from the origin when the view is gone; from that amount
    // on, and for other types, the message is published.
    if (reward.Type == ItemType::Coin && reward.Amount < KAnnouncedCoins) {
        const auto from = view ? _services.particleCamera.WorldPositionOf(view->RewardTextTransform())
                               : engine::gfx::Vec3{};
        _services.particleAttractorService.SpawnCoinParticles(from, reward.Amount);
    } else {
        _services.messageBroker.Publish(reward);
    }
    // Cleared last, so the next auto spin starts after this prize has been announced.
    _services.slotModel.IsSpinning().SetValue(false);
}

std::string SlotMachineController::RewardText(const rewards::ItemReceivedEvent& reward) const {
    switch (reward.Type) {
        case ItemType::Nothing: return "";
        case ItemType::Coin: return "<sprite index=0> " + std::to_string(reward.Amount);
        case ItemType::Booster: return _services.boosterConfig.GetBoosterSettings(reward.BoosterType).Name() + " Booster";
        case ItemType::Spin: return std::to_string(reward.Amount) + " Spins";
        case ItemType::Chest: return "Chest";
        case ItemType::Upgrade: return fmt::format("+{} Upgrade Tokens", reward.Amount);
        // Wallpaper has no text here and ends in the throw, like a value outside the enumeration.
        case ItemType::Wallpaper: break;
    }
    throw std::out_of_range("reward type is out of range: " + std::to_string(static_cast<int>(reward.Type)));
}

void SlotMachineController::Update() {
    auto view = _view.lock();
    auto& model = _services.slotModel;
    view->SetTimeText(SpinTimeText(_services.spinTimerModel.RemainingTime()));
    const bool popupOpen = _services.popupService.AnyPopupsOpen().Value();
    if (model.AutoSpinEnabled().Value()) {
        // Losing the ability to spin ends auto spin even while the reels turn; the running spin
        // still finishes.
        if (!model.CanSpin().Value() || _services.tutorialModel.OverlayTutorialInProgress().Value()) {
            model.AutoSpinEnabled().SetValue(false);
        } else if (!model.IsSpinning().Value() && !popupOpen) {
            Spin();
        }
    } else if (_shouldShowSpinsForAds && !model.IsSpinning().Value() && !popupOpen &&
               _services.watchVideoForSpinsModel.CanGetSpinsThroughAds()) {
        // Cleared before the popup opens, so one drop to zero spins leads to one offer.
        _shouldShowSpinsForAds = false;
        _services.watchVideoForSpinsModel.OpenPopup().OnNext({});
    }
}

void SlotMachineController::ShowSpins(uint32_t spins) {
    auto view = _view.lock();
    if (!view) return;
    const auto display = SpinsDisplayFor(spins);
    view->SetSpinsProgress(display.progress);
    view->SetSpinsAmount(display.amount);
    view->SetExtraSpinsAmount(display.extra);
}

void SlotMachineController::UpdateCloseButtonSorting() {
    auto view = _view.lock();
    // During a spin the sorting stays as it is; the subscription to IsSpinning calls again when
    // the spin ends.
    if (!view || _services.slotModel.IsSpinning().Value()) return;
    const bool evolveTutorial = _services.tutorialModel.EvolveBoosterTutorial().Value() == TutorialProgressType::InProgress;
    view->SetOverrideCloseButtonSorting(evolveTutorial || _tutorialSpun);
}

// Starts from where the camera stands, so a pan that replaces another goes on without a jump. The
// overlay camera follows in x when there is one, and unscaled time keeps the pan running while the
// game's time is paused.
void SlotMachineController::Pan(float toX, std::function<void()> onComplete) {
    auto& gameCamera = _services.gameCameraView.Camera().GetNode().GetTransform();
    auto& overlay = _services.overlayCameraView;
    auto tween = _services.tweens
                     .To([&gameCamera] { return gameCamera.Position().x; },
                                [&gameCamera, &overlay](float x) {
                                    const auto at = gameCamera.Position();
                                    gameCamera.SetPosition({x, at.y, at.z});
                                    if (auto* camera = overlay.GetCamera()) {
                                        auto& transform = camera->GetNode().GetTransform();
                                        const auto overlayAt = transform.Position();
                                        transform.SetPosition({x, overlayAt.y, overlayAt.z});
                                    }
                                },
                                toX, KTransitionAnimationTime)
                     .SetUnscaled(true);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    // A new pan stops the one running where it stands.
    _pan->Set(tweens::ToDisposable(tween, false));
}

}  // namespace slots
