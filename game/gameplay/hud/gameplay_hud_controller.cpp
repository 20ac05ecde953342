/*
 * Wires the models of the running level, upgrades and slots to the HUD view, and runs the fades
 * that open and close a level. A new CurrentLevel value refreshes the titles and hides the HUD;
 * StartLevel then fades it in and replays the buffered goal progress. From there later buffered
 * values go through UpdateTargetProgress, and one that reaches the goal leads to OnLevelComplete,
 * which publishes LevelCompletedEvent after a delay. The fade-in and the win sequence share
 * _tweenDisposable, so starting one disposes the other, while the upgrade button's punch has a
 * holder of its own.
 */
#include "game/gameplay/hud/gameplay_hud_controller.hpp"

#include <string>

#include "engine/rx/combine_latest.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/tweens/scale_tweens.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/frame/views/view_tweens.hpp"
#include "game/gameplay/core/level_completed_event.hpp"

namespace hud {

using engine::rx::Unit;

namespace {

constexpr float KUpgradePunchStrength = 0.1f;
constexpr double KUpgradePunchDuration = 0.3;
constexpr int KUpgradePunchVibrato = 5;

}  // namespace

GameplayHudController::GameplayHudController(
    level::GameModel& gameModel, GameplayHudView& view, elements::ElementSprites& elementSprites,
    const configs::LevelConfig& levelConfig, engine::rx::ReactiveProperty<float>& boardAlpha,
    tutorial::ITutorialModel& tutorialModel, particles::IParticleTargetService& particleTargetService,
    pausing::IPauseService& pauseService, board::IGameBoardAnimationService& boardAnimationService,
    upgrades::IUpgradeModel& upgradeModel, slots::ISlotModel& slotModel,
    persistence::ISlotsPersistence& slotsPersistence, audio::IAudioService& audioService,
    popups::IPopupService& popupService,
    engine::rx::MessageBroker& messageBroker, engine::tween::TweenManager& tweens,
    lifetime::IDisposer& disposer)
    : _gameModel(gameModel), _view(view), _elementSprites(elementSprites), _levelConfig(levelConfig),
      _boardAlpha(boardAlpha), _tutorialModel(tutorialModel), _particleTargetService(particleTargetService),
      _pauseService(pauseService), _boardAnimationService(boardAnimationService), _upgradeModel(upgradeModel),
      _slotModel(slotModel), _slotsPersistence(slotsPersistence), _audioService(audioService), _popupService(popupService), _messageBroker(messageBroker), _tweens(tweens),
      _disposer(disposer) {
    // Both holders are registered once, here; later code only swaps what they hold, so the scene's
    // end disposes whichever tween is running.
    _disposer.Add(_tweenDisposable);
    _disposer.Add(_upgradePunch);
}

void GameplayHudController::Initialize() {
    _disposer.Add(_gameModel.CurrentLevel().Subscribe([this](int level) { OnLevelUpdate(level); }));
    // The property hands over its current value on subscribing, so the HUD is already hidden when
    // Initialize returns and stays so until StartLevel fires.
    _disposer.Add(_gameModel.CurrentLevel().Subscribe([this](int) { HideHud(); }));
    _disposer.Add(_gameModel.StartLevel().Subscribe([this](Unit) { StartLevel(); }));
    SetupTarget();
    SetupUpgrades();
    SetupSlots();
    // Goal progress still flying when the scene ends would never be shown: release it,
    // so the level can be completed after returning to it.
    lifetime::OnDisposal(_disposer, [&progress = _gameModel.BufferedTargetProgress()] {
        progress.Debuffer(progress.BufferedAmount());
    });
}

void GameplayHudController::SetupTarget() {
    auto& goal = _view.TargetProgressView();
    goal.SetTargetProgress(_gameModel.TargetProgress().Value(), _gameModel.TargetRequired(), false);
    _particleTargetService.RegisterTarget(particles::ParticleTargetType::ProgressTarget, goal.Transform(), _disposer);
    auto& shown = _gameModel.BufferedTargetProgress();
    // Only later values. The first value is the level's progress as it stands, whether
    // the counter replays it now or its first frame sample brings it.
    _disposer.Add(shown.AsObservable().Skip(1).Subscribe([this](int value) {
        UpdateTargetProgress(value);
    }));
    _disposer.Add(shown.OnDebuff().Subscribe([this](int) { AnimateTargetProgress(); }));
}

void GameplayHudController::SetupUpgrades() {
    auto& badge = _view.UpgradeProgress();
    badge.SetTargetProgress(_upgradeModel.TargetProgress().Value(), _upgradeModel.TargetRequired().Value(), false);
    _disposer.Add(_view.UpgradeButton().OnClick().Subscribe([this](Unit) {
        // Checked before the sound, so a click while interaction is not allowed is silent and
        // opens nothing.
        if (!_gameModel.ElementInteractionAllowed().Value()) return;
        _audioService.PlayButtonClickSfx();
        _upgradeModel.OpenPopupCommand().OnNext({});
    }));
    _disposer.Add(
        _upgradeModel.UpgradeFeatureUnlocked().Subscribe([this](bool unlocked) { _view.SetUpgradeButtonVisible(unlocked); }));
    _disposer.Add(_upgradeModel.MinimumElementLevel().Subscribe([this](int level) {
        // A level of 0 or below asks for no sprite and leaves the badge's picture as it was.
        if (level > 0) _view.UpgradeProgress().SetSprite(_elementSprites.GetElementSprite(level));
    }));
    _disposer.Add(engine::rx::CombineLatest(_upgradeModel.TargetRequired().AsObservable(),
                                            _upgradeModel.TargetProgress().AsObservable(),
                                            [](int required, int progress) { return std::pair{required, progress}; })
                      .Skip(1)
                      .Subscribe([this](std::pair<int, int> value) { UpdateUpgradeProgress(value); }));
    _disposer.Add(_upgradeModel.UpgradeReady().Subscribe([this](bool ready) { _view.SetUpgradeButtonReady(ready); }));
    // Skip(1) drops the state found at scene start, so an upgrade that was ready already makes no
    // sound; only a later change to ready does.
    _disposer.Add(_upgradeModel.UpgradeReady()
                      .AsObservable()
                      .Skip(1)
                      .Where([](bool ready) { return ready; })
                      .Subscribe([this](bool) { _audioService.PlayUpgradeReadySfx(); }));
    _disposer.Add(_upgradeModel.CurrentUpgradeUnlocked().Subscribe([this](bool unlocked) { _view.SetUpgradeLocked(!unlocked); }));
    _disposer.Add(_tutorialModel.UpgradeTutorial().Subscribe([this](tutorial::TutorialProgressType state) {
        _view.SetOverrideUpgradeButtonSorting(state == tutorial::TutorialProgressType::InProgress);
    }));
}

void GameplayHudController::SetupSlots() {
    using tutorial::TutorialProgressType;
    _disposer.Add(_view.SlotButton().OnClick().Subscribe([this](Unit) {
        if (!_gameModel.ElementInteractionAllowed().Value()) return;
        _audioService.PlayButtonClickSfx();
        _slotModel.ShowSlotMachine().OnNext({});
    }));
    // Locked hides the button, InProgress shows and lifts it, and any other state shows it at its
    // usual sorting.
    _disposer.Add(_tutorialModel.SlotsTutorial().Subscribe([this](TutorialProgressType state) {
        _view.SetSlotButtonVisible(state != TutorialProgressType::Locked);
        _view.SetOverrideSlotButtonSorting(state == TutorialProgressType::InProgress);
    }));
    _disposer.Add(_slotsPersistence.BufferedSpins().Subscribe([this](uint32_t spins) { _view.SetSpinsAmount(spins); }));
}

void GameplayHudController::OnLevelUpdate(int level) {
    _view.SetChapterName(_levelConfig.GetChapterSettings(configs::LevelConfig::LevelToChapter(level)).ChapterName());
    const auto& settings = _levelConfig.GetLevelSettings(level);
    _view.SetLevelName("Level " + std::to_string(level) + ". " + settings.LevelName());
    _view.TargetProgressView().SetSprite(_elementSprites.GetElementSprite(settings.TargetLevel()));
    _view.TargetProgressView().SetRaysVisible(false);
}

void GameplayHudController::HideHud() {
    _view.TitleCanvasGroup().alpha = 0;
    _view.HudCanvasGroup().alpha = 0;
    _view.TargetProgressView().CanvasGroup().alpha = 0;
    _view.BoostersCanvasGroup().alpha = 0;
}

void GameplayHudController::StartLevel() {
    _view.TargetProgressView().SetRaysVisible(false);
    // A popup still open from before the start holds the pause as one opened during the fade does.
    auto popupOpened = std::make_shared<bool>(_popupService.AnyPopupsOpen().Value());
    // Runs on unscaled time because the game may still be paused here; a sequence on scaled time
    // would then stand still and never reach the OnComplete that lifts the pause.
    auto sequence = _tweens.CreateSequence()
                        .SetUnscaled(true)
                        .Join(Fade(_view.TitleCanvasGroup(), 1, KFadeInDuration))
                        .Join(Fade(_view.TargetProgressView().CanvasGroup(), 1, KFadeInDuration))
                        .Join(Fade(_view.HudCanvasGroup(), 1, KFadeInDuration))
                        .Join(Fade(_view.BoostersCanvasGroup(), 1, KFadeInDuration))
                        .Join(FadeBoard(1, KFadeInDuration))
                        .OnComplete([this, popupOpened] {
                            UnpauseAfterFade(*popupOpened);
                            // The subscription in SetupTarget skipped the starting value, so it is
                            // applied here, once the HUD is visible. Returning to a level standing
                            // at 10 of 10 therefore reaches OnLevelComplete from this call.
                            UpdateTargetProgress(_gameModel.BufferedTargetProgress().Value());
                        });
    auto animation = tweens::ToDisposable(sequence, false);
    // Tied to the animation, so popups stop being noted when it is disposed. The flag is shared
    // through a shared_ptr because OnComplete, built earlier, must see what this handler writes.
    animation->Add(_popupService.PopupOpen().Subscribe([popupOpened](std::type_index) { *popupOpened = true; }));
    _boardAnimationService.RegisterAnimation(animation);
    _tweenDisposable->Set(animation);
}

// The flag only picks the path. A popup opened and closed again within the fade still gives true,
// but AnyPopupsOpen then reads false at once and time runs without a wait; one still open holds
// the pause until the last has closed.
void GameplayHudController::UnpauseAfterFade(bool popupOpenedDuringFade) {
    if (!popupOpenedDuringFade) {
        _pauseService.Unpause();
        return;
    }
    // First ends the subscription with its first closed state, so popups opened and closed later
    // in the level do not unpause through it.
    _disposer.Add(_popupService.AnyPopupsOpen()
                      .AsObservable()
                      .Where([](bool open) { return !open; })
                      .First()
                      .Subscribe([this](bool) { _pauseService.Unpause(); }));
}

void GameplayHudController::UpdateTargetProgress(int targetProgress) {
    const int required = _gameModel.TargetRequired();
    _view.TargetProgressView().SetTargetProgress(targetProgress, required, true);
    // At or past the goal, since one value may jump over it: 9 followed by 11 with 10 required
    // completes the level.
    if (targetProgress >= required) OnLevelComplete();
}

void GameplayHudController::AnimateTargetProgress() {
    _audioService.PlayParticleHitSfx();
    _view.TargetProgressView().PunchScale();
}

void GameplayHudController::OnLevelComplete() {
    _audioService.PlayWinLevelSfx();
    _view.TargetProgressView().SetRaysVisible(true);
    // Insert places the four fades at KWinDelay, the moment the callback publishes the event, so
    // they run side by side rather than after one another. The goal counter is left out: it keeps
    // its alpha until HideHud clears it at the next level.
    auto sequence = _tweens.CreateSequence()
                        .AppendInterval(KWinDelay)
                        .AppendCallback([this] { _messageBroker.Publish(LevelCompletedEvent{}); })
                        .Insert(KWinDelay, FadeBoard(0, KBoardFadeOutDuration))
                        .Insert(KWinDelay, Fade(_view.HudCanvasGroup(), 0, KHudFadeOutDuration))
                        .Insert(KWinDelay, Fade(_view.TitleCanvasGroup(), 0, KHudFadeOutDuration))
                        .Insert(KWinDelay, Fade(_view.BoostersCanvasGroup(), 0, KHudFadeOutDuration));
    auto animation = tweens::ToDisposable(sequence, false);
    _boardAnimationService.RegisterAnimation(animation);
    _tweenDisposable->Set(animation);
}

// Takes (required, progress). With the requirement going from 5 to 8 and the progress from 5 to 0,
// (8, 5) arrives first and punches the button, then (8, 0) ends that punch.
void GameplayHudController::UpdateUpgradeProgress(std::pair<int, int> requiredAndProgress) {
    const auto [required, progress] = requiredAndProgress;
    _view.UpgradeProgress().SetTargetProgress(progress, required, progress > 0);
    if (progress <= 0) {
        // An upgrade raises the requirement just before it resets the progress; the
        // punch that in-between pair started is ended too, so a reset never punches.
        _upgradePunch->Set(nullptr);
        return;
    }
    // Held weakly, since OnKill can run when the scene is torn down and the node may be gone.
    auto button = _view.UpgradeButton().GetNode().weak_from_this();
    auto punch = tweens::PunchLocalScale(_tweens, _view.UpgradeButton().GetNode(), KUpgradePunchStrength,
                                         KUpgradePunchDuration, KUpgradePunchVibrato)
                     .OnKill([button] { tweens::ResetLocalScale(button); });
    // A quick second gain disposes the punch still running; its OnKill resets the scale, so an
    // interrupted punch does not leave the button enlarged.
    _upgradePunch->Set(tweens::ToDisposable(punch, true));
}

engine::tween::Tween GameplayHudController::Fade(engine::scene::CanvasGroup& group, float to, double duration) {
    return views::AlphaTo(_tweens, engine::scene::MakeWeak(group), to, duration);
}

// Writes through the shared property, so whoever observes the board's alpha follows each step. The
// getter and setter capture the property, not this controller.
engine::tween::Tween GameplayHudController::FadeBoard(float to, double duration) {
    auto& alpha = _boardAlpha;
    return _tweens.To([&alpha] { return alpha.Value(); }, [&alpha](float value) { alpha.SetValue(value); }, to,
                      duration);
}

}  // namespace hud
