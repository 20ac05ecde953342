/*
 * Leads the player from a won level to the next one through a chain of steps: reward, wallpapers,
 * upgrade, closing, hidden. Enter starts a step, whose animation, button or load then calls
 * Advance to go on. _clicked is the shared input lock: a press sets it, and it is released once
 * the new step is ready for input. Running tweens are kept in _tweenDisposable, loads and the spin
 * announcement in _asyncDisposable. _completedLevel remembers the level that was won, because the
 * game model moves to the next level in the middle of the flow.
 */
#include "game/progression/level_won/win_level_controller.hpp"

#include <cmath>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/ui/alpha.hpp"
#include "game/frame/controls/as_async_operation_observable.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "game/frame/tweens/scale_tweens.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/frame/views/view_tweens.hpp"
#include "game/gameplay/core/level_completed_event.hpp"
#include "game/progression/complete_chapter/complete_chapter_event.hpp"

namespace level_won {

using engine::gfx::Sprite;
using engine::rx::Unit;
using engine::tween::Tween;
using tutorial::TutorialProgressType;

namespace {

// Whole numbers cut towards zero.
std::string Truncated(float value) { return std::to_string(static_cast<long long>(value)); }

// Rounded whole numbers, and no digits at all for 0.
std::string RoundedOrEmpty(float value) {
    // llround takes halves away from zero, so 0.5 gives "1" while 0.4 gives an empty text. A
    // counter running down thus ends blank instead of showing 0.
    const long long rounded = std::llround(value);
    return rounded == 0 ? std::string{} : std::to_string(rounded);
}

}  // namespace

WinLevelController::WinLevelController(engine::di::Lazy<WinLevelView> lazyView, WinLevelServices services,
                                       lifetime::IDisposer& disposer)
    : _lazyView(std::move(lazyView)), _services(services), _disposer(disposer) {
    // First, so that nothing the slots complete on their way out reaches the flow.
    lifetime::OnDisposal(_disposer, [this] {
        _alive.End();
        // The view doesn't exist until a first level has been won.
        if (_view) _view->SetVisible(false);
    });
    _disposer.Add(_asyncDisposable);
    _disposer.Add(_tweenDisposable);
}

void WinLevelController::Initialize() {
    _disposer.Add(_services.messageBroker.Receive<hud::LevelCompletedEvent>().Subscribe(
        [this](const hud::LevelCompletedEvent&) { PreparePanel(); }));
}

void WinLevelController::InitializeView() {
    _view = _lazyView.Get();
    _view->Canvas().SetCamera(_services.overlayCameraView.GetCamera());
    auto& reward = _view->LevelRewardView();
    auto& wallpaper = _view->WallpaperUnlockedView();
    WireButton(reward.NextButton(), WinLevelStep::Reward, [this] { TakeReward(1); });
    WireButton(reward.GetDoubleButton(), WinLevelStep::Reward, [this] { OnGetDoubleClicked(); });
    WireButton(wallpaper.NextButton(), WinLevelStep::Wallpapers, [this] { Advance(); });
    WireButton(wallpaper.WallpaperAlbumButton(), WinLevelStep::Wallpapers, [this] { OpenCollection(); });
    WireButton(_view->UpgradeUnlockedView().NextButton(), WinLevelStep::Upgrade, [this] { HideUnlockedUpgrade(); });
    // The double button follows the ad's readiness continuously, so it can be enabled or disabled
    // while the panel is open.
    _disposer.Add(_services.adsService.IsRewardedAdReady().Subscribe(
        [view = views::WeakOf(reward.GetDoubleButton())](bool ready) {
            if (auto button = view.lock()) button->interactable = ready;
        }));
    _disposer.Add(_view->CloseAnimationFinishedCallback().Subscribe([this](Unit) { OnCloseAnimationFinished(); }));
    _services.hudCoinsFactory.Create(_view->HudCoinsView(), _disposer);
}

void WinLevelController::WireButton(engine::ui::Button& button, WinLevelStep step, std::function<void()> action) {
    _disposer.Add(button.OnClick().Subscribe([this, step, action = std::move(action)](Unit) {
        // Next and Get double share this lock, so one reward can't be taken twice by pressing
        // both. The step check drops presses on a panel that is still sliding out.
        if (_clicked || _step != step) return;
        _clicked = true;
        _services.audioService.PlayButtonClickSfx();
        action();
    }));
}

void WinLevelController::PreparePanel() {
    if (!_view) InitializeView();
    // Must be read before TakeReward switches the game model to the next level.
    _completedLevel = _services.gameModel.CurrentLevel().Value();
    // The success flag is ignored here: after a failed load the panel still opens, with an empty
    // picture, and the reward can be taken.
    LoadBackground(_completedLevel, [this](const Sprite& sprite, bool) {
        _view->BackgroundImage().sprite = sprite;
        Enter(WinLevelStep::Reward);
    });
}

void WinLevelController::Enter(WinLevelStep step) {
    _step = step;
    switch (step) {
        case WinLevelStep::Hidden:
            // The panel is hidden before the game model is told to start the level.
            _view->SetVisible(false);
            _services.gameModel.StartLevel().OnNext({});
            return;
        case WinLevelStep::Reward:
            EnterReward();
            return;
        case WinLevelStep::Wallpapers:
            EnterWallpapers();
            return;
        case WinLevelStep::Upgrade:
            EnterUpgrade();
            return;
        case WinLevelStep::Closing:
            EnterClosing();
            return;
    }
}

void WinLevelController::EnterReward() {
    auto& view = *_view;
    view.SetVisible(true);
    // The view is reused from win to win, so whatever the last flow left visible is reset before
    // anything fades in.
    engine::ui::SetAlpha(view.BackgroundImage(), 0);
    engine::ui::SetAlpha(view.BlurImage(), 0);
    view.LevelRewardView().SetVisible(false);
    view.WallpaperUnlockedView().SetVisible(false);
    view.UpgradeUnlockedView().SetVisible(false);
    view.HudCoinsView().SetVisible(false);

    // After a pause of KGroupAnimationTime the reward slides in while picture and blur fade in
    // beside it over the same time. The amount starts counting when all three are done.
    auto sequence = _services.tweens.CreateSequence()
                        .SetUnscaled(true)
                        .AppendInterval(KGroupAnimationTime)
                        .Append(ShowReward())
                        .Join(views::AlphaTo(_services.tweens, views::WeakOf(view.BackgroundImage()), 1,
                                              KGroupAnimationTime))
                        .Join(views::AlphaTo(_services.tweens, views::WeakOf(view.BlurImage()), KBlurAlpha,
                                              KGroupAnimationTime))
                        .OnComplete(Guarded([this] { AnimateReward(); }));
    SetSequence(sequence);
}

Tween WinLevelController::ShowReward() {
    auto& reward = _view->LevelRewardView();
    // These setters run at once, while the sequence is being built; the amount becomes visible
    // when the slide starts.
    reward.SetRewardAmountVisible(false);
    reward.SetRewardAmount("0");
    reward.SetRewardSprite(RewardSpins() ? _services.spinsReward.SpinSprite() : ArtSprite(KCoinSprite));
    return SlideIn(reward.Transform()).OnStart([weak = views::WeakOf(reward)] {
        if (auto live = weak.lock()) live->SetRewardAmountVisible(true);
    });
}

void WinLevelController::AnimateReward() {
    const float amount = static_cast<float>(RewardSpins() ? KSpinReward : KCoinsReward);
    _tweenDisposable->Set(tweens::ToDisposable(AmountCount(0, amount, KCoinAnimationTime, true), true));
    // Input opens as the count starts, not when it ends. A press that pays coins replaces the
    // running count, which is set to complete when disposed.
    _clicked = false;
}

void WinLevelController::TakeReward(uint32_t times) {
    if (RewardSpins()) {
        const uint32_t spins = times * KSpinReward;
        // The reward is stored and the level switched before anything is shown, so neither depends
        // on the announcement being watched to its end. times is 1 for Next and 2 after a finished
        // ad.
        _services.slotsPersistence.AddSpins(spins, true);
        _services.gameModel.SwitchToNextLevel();
        // First() ends the stream after one emission, so the flow advances once per announcement.
        _asyncDisposable->Set(_services.spinsReward.AnnounceSpins(spins).First().Subscribe(
            [advance = Guarded([this] { Advance(); })](Unit) { advance(); }));
        return;
    }
    const uint32_t coins = times * KCoinsReward;
    _services.resourcesService.AddCoins(coins, true);
    _services.gameModel.SwitchToNextLevel();
    auto sequence = _services.tweens.CreateSequence().SetUnscaled(true);
    // True for a doubled reward: the text counts on from the single amount already shown to the
    // double one, then the reward gets a punch. A single reward goes straight to the flying coins.
    if (coins > KCoinsReward) {
        sequence.Append(AmountCount(static_cast<float>(KCoinsReward), static_cast<float>(coins), KCoinAnimationTime,
                                    true))
            .Append(tweens::PunchLocalScale(_services.tweens, _view->LevelRewardView().RewardTransform(),
                                            KPunchStrength, KPunchDuration, KPunchVibrato));
    }
    SetSequence(sequence.Append(ReceiveCoinsAnimation(coins))
                    .AppendInterval(KAfterCoinsInterval)
                    .OnComplete(Guarded([this] { Advance(); })));
}

Tween WinLevelController::ReceiveCoinsAnimation(uint32_t coinsToReceive) {
    auto& reward = _view->LevelRewardView();
    auto weakReward = views::WeakOf(reward);
    auto weakCoins = views::WeakOf(_view->HudCoinsView());
    auto& attractor = _services.particleAttractorService;
    const auto& camera = _services.particleCamera;
    const float from = static_cast<float>(coinsToReceive);
    // Counts the text down while the coins fly, rounding rather than cutting, so it is blank once
    // the value falls below a half.
    return AmountCount(from, 0, KReceiveCoinsTime, false)
        .OnStart([weakReward, weakCoins, &attractor, &camera, coinsToReceive] {
            // The counter first, so that the coins fly to it.
            if (auto coins = weakCoins.lock()) {
                coins->SetVisible(true);
                // EnterClosing faded the counter to 0 at the end of an earlier win.
                coins->CanvasGroup().alpha = 1;
            }
            if (auto live = weakReward.lock())
                attractor.SpawnCoinParticles(camera.WorldPositionOf(live->RewardTransform()), coinsToReceive);
        })
        .OnComplete([weakReward] {
            if (auto live = weakReward.lock()) live->SetRewardAmountVisible(false);
        });
}

void WinLevelController::OnGetDoubleClicked() {
    // _clicked stays set while the ad is up. The guard drops a result that arrives after the scene
    // has been disposed.
    _services.adsService.ShowRewardedAd(
        _alive.Guard([this](ads::VideoResult result) { OnDoubleAdWatched(result); }),
        ads::AdPlacement::WinLevelDoubleReward);
}

void WinLevelController::OnDoubleAdWatched(ads::VideoResult videoResult) {
    // An ad that wasn't finished pays nothing and frees the buttons, so the player can try again
    // or take the single reward.
    if (videoResult != ads::VideoResult::Finished) {
        _clicked = false;
        return;
    }
    _clicked = true;
    TakeReward(2);
}

void WinLevelController::OpenCollection() {
    _services.wallpaperUnlocks.SelectWallpapersTab();
    // Advance isn't called on this path and _clicked stays set, so the panel takes no more presses
    // while the clouds close. The reward and the level switch were already done in TakeReward.
    _services.screenTransitionService.FadeOutToClouds(Guarded([this] { LoadCollectionScene(); }));
}

void WinLevelController::LoadCollectionScene() {
    // The gameplay scene and this controller are gone when the album has loaded.
    _services.sceneLoadingService.LoadScene(
        scenes::SceneIndex::COLLECTION,
        [&transitions = _services.screenTransitionService] { transitions.FadeIn({}); });
}

void WinLevelController::EnterWallpapers() {
    auto sequence =
        _services.tweens.CreateSequence().SetUnscaled(true).Append(SlideOut(_view->LevelRewardView().Transform()));
    // With nothing to announce, this step is just the reward panel sliding out.
    if (!WallpapersShown()) {
        SetSequence(sequence.OnComplete(Guarded([this] { Advance(); })));
        return;
    }
    auto& wallpaper = _view->WallpaperUnlockedView();
    auto& unlocks = _services.wallpaperUnlocks;
    wallpaper.SetSimpleWallpaperName(unlocks.SimpleWallpaperName(_completedLevel));
    wallpaper.SetSimpleWallpaperSprite(unlocks.SimpleWallpaperPreview(_completedLevel));
    // Judged by the won level: the current level has already moved on, and after a chapter's last
    // level it lies outside that chapter.
    const bool lastInChapter = configs::LevelConfig::IsLastLevelInChapter(_completedLevel);
    wallpaper.SetLiveWallpaperVisible(lastInChapter);
    if (lastInChapter) {
        const int chapter = configs::LevelConfig::LevelToChapter(_completedLevel);
        wallpaper.SetLiveWallpaperName(unlocks.LiveWallpaperName(chapter));
        wallpaper.SetLiveWallpaperSprite(unlocks.LiveWallpaperPreview(chapter));
        wallpaper.SetLiveLabelVisible(_services.platformInfo.Platform() ==
                                      engine::platform::RuntimePlatform::Android);
    }
    ShowSubPanel(sequence, wallpaper.Transform());
}

void WinLevelController::EnterUpgrade() {
    auto sequence = _services.tweens.CreateSequence().SetUnscaled(true);
    auto& wallpaper = _view->WallpaperUnlockedView();
    // Still visible if the step before showed it; otherwise there is nothing to slide out.
    if (wallpaper.Visible()) sequence.Append(SlideOut(wallpaper.Transform()));
    auto& upgrades = _services.upgradeModel;
    const int minimumLevel = upgrades.MinimumElementLevel().Value();
    // Equality makes this a one-time notice. If the upgrade for this element level unlocks at
    // level 12, the panel comes with the win that makes 12 the current level, and at 13 the test
    // fails again.
    const bool due =
        _services.elementsConfig.GetElementUpgradeUnlockLevel(minimumLevel) ==
            _services.gameModel.CurrentLevel().Value() &&
        _services.tutorialModel.UpgradeTutorial().Value() == TutorialProgressType::Finished;
    if (!due) {
        // Without a wallpaper panel to slide out, the sequence holds this callback alone.
        SetSequence(sequence.AppendCallback(Guarded([this] { Advance(); })));
        return;
    }
    auto& upgrade = _view->UpgradeUnlockedView();
    const Sprite element = ArtSprite(_services.elementsConfig.GetElementSprite(minimumLevel).Id());
    upgrade.SetTargetSprite(element);
    upgrade.TargetProgress().SetSprite(element);
    upgrade.TargetProgress().SetTargetProgress(upgrades.TargetProgress().Value(), upgrades.TargetRequired().Value(),
                                               false);
    upgrade.SetTargetDescription("Connect " + std::to_string(upgrades.TargetRequired().Value()));
    ShowSubPanel(sequence, upgrade.Transform());
}

void WinLevelController::ShowSubPanel(const engine::tween::Sequence& sequence, engine::scene::RectTransform& panel) {
    // Join runs the slide-in alongside the old panel's slide-out: one enters from the left as the
    // other leaves to the right. Buttons work again when both have ended.
    SetSequence(sequence.Join(SlideIn(panel)).OnComplete(Guarded([this] { _clicked = false; })));
}

void WinLevelController::HideUnlockedUpgrade() {
    auto& rect = _view->UpgradeUnlockedView().Transform();
    // Unlike SlideOut, this leaves the panel's node active; EnterReward hides it at the next win.
    SetSequence(_services.tweens.CreateSequence()
                    .SetUnscaled(true)
                    .Append(SlideX(rect, rect.Size().x))
                    .OnComplete(Guarded([this] { Advance(); })));
}

void WinLevelController::EnterClosing() {
    auto fade = views::AlphaTo(_services.tweens, views::WeakOf(_view->HudCoinsView().CanvasGroup()), 0,
                                KCounterFadeTime);
    _tweenDisposable->Set(tweens::ToDisposable(fade, true));
    // The counter fades beside the closing animation, but the flow goes on from the animation's
    // end, not from the fade's.
    _view->Close();
}

void WinLevelController::OnCloseAnimationFinished() {
    // The next level's picture is put behind the board before ClosePanel fades out the panel's
    // own, so the fade uncovers the new one.
    LoadBackground(_services.gameModel.CurrentLevel().Value(), [this](const Sprite& sprite, bool loaded) {
        // Without the next level's picture the board keeps the one it has.
        if (loaded) _services.backgroundPicture.SetBackgroundSprite(sprite);
        if (configs::LevelConfig::IsLastLevelInChapter(_completedLevel)) {
            // The flow waits here until the event's receiver runs the callback, which then closes
            // the panel.
            _services.messageBroker.Publish(complete_chapter::CompleteChapterEvent(Guarded([this] { ClosePanel(); })));
        } else {
            ClosePanel();
        }
    });
}

void WinLevelController::ClosePanel() {
    auto& view = *_view;
    // The blur goes first and the picture after it, one at a time.
    auto sequence = _services.tweens.CreateSequence()
                        .SetUnscaled(true)
                        .Append(views::AlphaTo(_services.tweens, views::WeakOf(view.BlurImage()), 0, KBlurFadeOutTime))
                        .Append(views::AlphaTo(_services.tweens, views::WeakOf(view.BackgroundImage()), 0,
                                                KBackgroundFadeOutTime))
                        .OnComplete(Guarded([this] { Advance(); }));
    // Passing false means a fade that is cut short isn't driven to its end.
    SetSequence(sequence, false);
}

bool WinLevelController::RewardSpins() const {
    // No unlock level means coins for every win. With an unlock level of 15, winning 14 pays coins
    // and winning 15 or later pays spins. Using _completedLevel keeps the answer the same before
    // and after the level switch.
    const auto unlockLevel = _services.spinsReward.UnlockSlotsLevel();
    return unlockLevel && _completedLevel >= *unlockLevel;
}

bool WinLevelController::WallpapersShown() const {
    return _services.wallpaperUnlocks.AlbumAvailable() &&
           _services.tutorialModel.WallpapersTutorial().Value() == TutorialProgressType::Finished;
}

void WinLevelController::LoadBackground(int level, std::function<void(const Sprite&, bool)> onLoaded) {
    auto handle = _services.levelConfig.GetLevelSettings(level).BackgroundSprite(_services.assetLoader);
    _asyncDisposable->Set(controls::AsAsyncOperationObservable(handle).Subscribe(
        [onLoaded = std::move(onLoaded)](const engine::assets::LoadResult<Sprite>& result) {
            if (result.Succeeded()) {
                onLoaded(*result.value, true);
                return;
            }
            // A failure is logged and still reported to onLoaded, with an empty sprite and false,
            // because the flow would stop if the callback didn't come.
            engine::platform::Log::Error(result.error);
            onLoaded(Sprite{}, false);
        }));
}

std::function<void()> WinLevelController::Guarded(std::function<void()> action) {
    // Tweens may complete while being disposed, so callbacks that move the flow are wrapped here
    // and do nothing once _alive has ended.
    return _alive.Guard(std::move(action));
}

void WinLevelController::SetSequence(const engine::tween::Sequence& sequence, bool completeOnDispose) {
    _tweenDisposable->Set(tweens::ToDisposable(sequence, completeOnDispose));
}

Sprite WinLevelController::ArtSprite(const std::string& id) { return _services.artKit.Sprite(id).value_or(Sprite{}); }

Tween WinLevelController::AmountCount(float from, float to, double duration, bool truncate) {
    auto text = views::WeakOf(_view->LevelRewardView().RewardAmountText());
    // Getter and setter share this number, which has to live as long as the tween, beyond this
    // call.
    auto value = std::make_shared<float>(from);
    return _services.tweens.To([value] { return *value; },
                               [value, text, truncate](float current) {
                                   *value = current;
                                   auto live = text.lock();
                                   if (!live) return;
                                   // Cutting shows the target only when it is truly reached: 49.9
                                   // on the way to 50 reads 49.
                                   live->SetText(truncate ? Truncated(current) : RoundedOrEmpty(current));
                               },
                               to, duration);
}

Tween WinLevelController::SlideIn(engine::scene::RectTransform& panel) {
    // The panel is placed one width to the left as soon as the tween is built: 900 wide, it runs
    // from -900 to 0. Its node is activated when the slide starts, so it doesn't show early.
    panel.anchoredPosition.x = -panel.Size().x;
    return SlideX(panel, 0).OnStart([weak = views::WeakOf(panel)] {
        if (auto live = weak.lock()) live->GetNode().SetActive(true);
    });
}

Tween WinLevelController::SlideOut(engine::scene::RectTransform& panel) {
    // Leaves to the right by one width, then deactivates the node, which is what Visible-style
    // checks and later steps rely on to skip it.
    return SlideX(panel, panel.Size().x).OnComplete([weak = views::WeakOf(panel)] {
        if (auto live = weak.lock()) live->GetNode().SetActive(false);
    });
}

Tween WinLevelController::SlideX(engine::scene::RectTransform& rect, float toX) {
    return views::AnchoredXTo(_services.tweens, views::WeakOf(rect), toX, KGroupAnimationTime)
        .SetEase(KGroupAnimationEase);
}

}  // namespace level_won
