/*
 * Steps the gameplay HUD by hand, one 60th of a second at a time, and checks what it shows, sounds
 * and publishes; the target badge is also tested alone. Enter builds the models, view and
 * controller over the save record, so a state to be found on entry must be written before it.
 * Progress moves in two steps: it is counted first, then released to the display, and only the
 * second completes the goal. Disposing the scene's scope plays leaving the scene, while the models
 * live on in the game's scope.
 */
#include "game/gameplay/hud/gameplay_hud_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/board/game_board_animation_service.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/gameplay/core/level_completed_event.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "game/gameplay/upgrades/upgrade_model.hpp"
#include "game/progression/slots/slot_model.hpp"
#include "game/progression/slots/slots_config.hpp"
#include "hud_fakes.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/counting_savegame_service.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/shipped_levels.hpp"
#include "tests/support/silent_analytics.hpp"
#include "tests/support/switchable_pause.hpp"

namespace {

// Every wait in these tests is a whole number of such frames, and "2 * KFrame" is the usual margin
// past the end of an animation.
constexpr double KFrame = 1.0 / 60;

// Only its type is used, since the popup service announces popups by type index; no such popup is
// ever built.
struct PopupView {};

// The HUD of the gameplay scene over a real level progress model and upgrade model.
class GameplayHudTest : public testing::Test {
protected:
    // Builds the scene's HUD over the record as it stands.
    void Enter() {
        // The order matters: the upgrade model reads the current level from the game model, and
        // the slot model reads both. Each is initialized before the next is built on it.
        _gameModel.emplace(_gameConfig, _levelConfig, _savegame, _pause, _animations, _savegameService, _analytics,
                           _gameScope, _scheduler);
        _gameModel->Initialize();
        _upgrades.emplace(_savegame, _gameModel->CurrentLevel(), _gameModel->StartLevel().AsObservable(), _tutorial,
                          _elementsConfig, _broker, _gameScope);
        _upgrades->Initialize();
        _slotModel.emplace(_slots, _slotsConfig, _tutorial, *_upgrades, _gameModel->CurrentLevel(),
                           _gameModel->StartLevel().AsObservable(), _random, _gameScope);
        _slotModel->Initialize();
        _viewRoot = hud::GameplayHudView::Create(_art, _tweens);
        _view = _viewRoot->GetComponent<hud::GameplayHudView>();
        // The controller gets the scene's scope, while the models above got the game's. That lets
        // a test end the HUD and go on asking the models.
        _controller = std::make_unique<hud::GameplayHudController>(
            *_gameModel, *_view, _elementSprites, _levelConfig, _boardAlpha, _tutorial, _targets, _pause, _animations,
            *_upgrades, *_slotModel, _slots, _audio, _popups, _broker, _tweens, *_sceneScope);
        _controller->Initialize();
        _broker.Receive<hud::LevelCompletedEvent>().Subscribe([this](const hud::LevelCompletedEvent&) { ++_wins; });
        Frame();  // the shown progress takes its first value
    }

    // The pause is read once at the start, so a tween that unpauses in this frame starts the
    // scaled clock only in the next. Tweens receive both scaled and real time, and while paused
    // only the real time advances.
    void Frame() {
        const bool paused = _pause.Paused().Value();
        _tweens.Update(paused ? 0 : KFrame, KFrame);
        _time.SetTimeScale(paused ? 0 : 1);
        _time.BeginFrame(KFrame);
        _scheduler.RunUpdate();
    }
    // Rounds to the nearest frame, so that a sum such as 0.5 + 2 * KFrame gives 32 frames even if
    // it comes out a hair below.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }
    // The level starts and its 0.5 s fade plays out.
    void StartLevel() {
        // Starting is just this signal. The HUD answers it with the fade and lifts the pause when
        // the fade ends, so most tests go through here before they act.
        _gameModel->StartLevel().OnNext({});
        Seconds(0.5 + 2 * KFrame);
    }
    // Collects `amount` target elements and lets them land on the badge.
    void Collect(int amount) {
        // Counting alone leaves the amount held back as if still flying. Debuffer lets it land,
        // and the frame brings the new value to the badge.
        _gameModel->UpdateTargetProgress(amount);
        _gameModel->BufferedTargetProgress().Debuffer(amount);
        Frame();
    }
    float Fill() const { return _view->TargetProgressView().GetParts().targetProgressFill.FillAmount(); }

    std::filesystem::path _content = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";
    configs::GameConfig _gameConfig;
    // The first level needs a single target, so Collect(1) wins it and the badge starts at "0/1".
    configs::LevelConfig _levelConfig =
        configs::ConfigLoader::ParseLevelConfig(test_support::FirstLevelWonByOneTarget());
    configs::ElementsConfig _elementsConfig = configs::ConfigLoader::LoadElementsConfig(_content);
    savegame::Savegame _savegame;
    // Stands for the whole session; no test disposes it.
    lifetime::Disposer _gameScope;
    // Stands for one visit to the scene. Tests dispose it to leave the scene while the models are
    // still there to be checked.
    std::unique_ptr<lifetime::Disposer> _sceneScope = std::make_unique<lifetime::Disposer>();
    engine::loop::GameTime _time;
    engine::loop::FrameScheduler _scheduler{_time};
    engine::tween::TweenManager _tweens;
    engine::assets::ArtKit _art;
    elements::ElementSprites _elementSprites{_elementsConfig, _art};
    engine::rx::MessageBroker _broker;
    test_support::SwitchablePause _pause{true};  // the game starts paused
    test_support::CountingSavegameService _savegameService{_savegame};
    test_support::SilentAnalytics _analytics;
    test_support::RecordingAudioService _audio;
    board::GameBoardAnimationService _animations{_gameScope};
    popups::PopupService _popups{_gameScope};
    particles::ParticleTargetService _targets;
    tutorial::TutorialModel _tutorial{_savegame, _gameScope};
    engine::rx::ReactiveProperty<float> _boardAlpha{0.0f};
    // Empty until Enter, so that a test can first change the record the model reads.
    std::optional<level::GameModel> _gameModel;
    std::optional<upgrades::UpgradeModel> _upgrades;
    slots::SlotsConfig _slotsConfig = slots::SlotsConfig::Load(_content);
    persistence::SlotsPersistence _slots{_savegame.Slots, _gameScope, _scheduler};
    // A fixed seed, so each run draws the same numbers.
    engine::platform::Random _random{7};
    std::optional<slots::SlotModel> _slotModel;
    std::shared_ptr<engine::scene::Node> _viewRoot;
    // Borrowed from the node tree that _viewRoot owns; null until Enter.
    hud::GameplayHudView* _view = nullptr;
    std::unique_ptr<hud::GameplayHudController> _controller;
    int _wins = 0;
};

TEST_F(GameplayHudTest, LevelChangeSetsTheTitlesAndHidesTheHudUntilTheStartFadeUnpauses) {
    Enter();
    const auto& parts = _view->GetParts();
    EXPECT_EQ(parts.levelNameText.GetText(), "Level 1. " + _levelConfig.GetLevelSettings(1).LevelName());
    EXPECT_EQ(parts.chapterNameText.GetText(), _levelConfig.GetChapterSettings(1).ChapterName());
    EXPECT_EQ(_view->HudCanvasGroup().alpha, 0.0f);
    EXPECT_EQ(_view->TargetProgressView().CanvasGroup().alpha, 0.0f);
    // The badge already has its numbers while still invisible, so the fade reveals a finished HUD.
    EXPECT_EQ(_view->TargetProgressView().GetParts().targetText->GetText(), "0/1");
    EXPECT_EQ(Fill(), 0.0f);

    _gameModel->StartLevel().OnNext({});
    // Half of the 0.5 s fade. The game is still paused here, so any progress of the fade has to
    // come from real time.
    Seconds(0.25);
    EXPECT_TRUE(_animations.AnimationInProgress().Value()) << "the fade holds the board";
    EXPECT_TRUE(_pause.Paused().Value()) << "the fade plays on unscaled time while paused";
    Seconds(0.25 + 2 * KFrame);
    EXPECT_FALSE(_pause.Paused().Value());
    EXPECT_FALSE(_animations.AnimationInProgress().Value());
    EXPECT_EQ(_view->HudCanvasGroup().alpha, 1.0f);
    EXPECT_EQ(_boardAlpha.Value(), 1.0f);
    EXPECT_EQ(_wins, 0);
}

// Follows the win step by step: the goal completes at the landing, the event comes 0.5 s later,
// the board is gone at about 1 s and the HUD at 1.5 s.
TEST_F(GameplayHudTest, FullDisplayPublishesTheWinHalfASecondLaterAndFadesBoardAndHudByOneAndAHalf) {
    Enter();
    StartLevel();
    // Counts the target without letting it land, so the goal is met in the model but not on the
    // badge.
    _gameModel->UpdateTargetProgress(1);
    Frame();
    EXPECT_EQ(_audio.Count("win"), 0) << "the goal completes when the shown progress is full, not before";

    _gameModel->BufferedTargetProgress().Debuffer(1);
    Frame();
    EXPECT_EQ(_audio.Count("win"), 1);
    EXPECT_EQ(_audio.Count("hit"), 1);
    EXPECT_TRUE(_view->TargetProgressView().GetParts().targetRays.ActiveSelf());

    // Two paused seconds are four times the delay, so a sequence on real time would have published
    // by now.
    _pause.Pause();
    Seconds(2);
    EXPECT_EQ(_wins, 0) << "the win sequence runs on scaled time";
    _pause.Unpause();
    // 28 frames of play, then 3 more, enclose the 30 frames of the half-second delay.
    Seconds(0.5 - 2 * KFrame);
    EXPECT_EQ(_wins, 0);
    Seconds(3 * KFrame);
    EXPECT_EQ(_wins, 1);
    Seconds(0.5);
    EXPECT_EQ(_boardAlpha.Value(), 0.0f);
    // The board's fade is over but the HUD's is not, and the animation flag has to stay up until
    // the longer one ends.
    EXPECT_GT(_view->HudCanvasGroup().alpha, 0.0f);
    EXPECT_TRUE(_animations.AnimationInProgress().Value());
    Seconds(0.5);
    EXPECT_EQ(_view->HudCanvasGroup().alpha, 0.0f);
    EXPECT_EQ(_view->TitleCanvasGroup().alpha, 0.0f);
    EXPECT_EQ(_view->TargetProgressView().CanvasGroup().alpha, 1.0f) << "the badge stays with its rays";
    EXPECT_FALSE(_animations.AnimationInProgress().Value());
    // Waits well past the end, since the goal stays full and must not set off the sequence again.
    Seconds(2);
    EXPECT_EQ(_wins, 1) << "once per level";
}

TEST_F(GameplayHudTest, ALevelEnteredWithItsGoalFullCompletesAtTheEndOfTheFade) {
    // Written before Enter, so the models find the goal already met and no landing will ever
    // report it.
    _savegame.Progress.TargetProgress = 1;
    Enter();
    StartLevel();
    // The win has to come from the end of the start fade, as nothing is collected in this test.
    EXPECT_EQ(_audio.Count("win"), 1);
    Seconds(0.5 + 2 * KFrame);
    EXPECT_EQ(_wins, 1);
}

TEST_F(GameplayHudTest, TeardownKillsTheWinSequenceWithoutPublishing) {
    Enter();
    StartLevel();
    Collect(1);
    // Halfway through the 0.5 s delay, when the sequence is running but has not published.
    Seconds(0.25);
    _sceneScope->Dispose();
    // Long enough for the event to arrive four times over if the sequence had survived the scope.
    Seconds(2);
    EXPECT_EQ(_wins, 0);
}

TEST_F(GameplayHudTest, ProgressStillFlyingWhenTheSceneEndsIsShownOnReturn) {
    Enter();
    StartLevel();
    // Never released by the test, so one target is still in flight when the scene goes.
    _gameModel->UpdateTargetProgress(1);
    EXPECT_EQ(_gameModel->BufferedTargetProgress().BufferedAmount(), 1);
    _sceneScope->Dispose();
    // Leaving the scene releases the held amount. Otherwise the shown progress would stay at 0 of
    // 1 and the goal, which completes on the shown value, could not be reached.
    EXPECT_EQ(_gameModel->BufferedTargetProgress().BufferedAmount(), 0);
    // A released amount reaches the shown value with the next frame, and this must work without
    // the scene.
    Frame();
    EXPECT_EQ(_gameModel->BufferedTargetProgress().Value(), 1) << "the goal can complete on return";
}

// The popup opens halfway through the fade, so the fade ends under it. The end of the fade must
// not unpause, and the duty passes to the popup's closing.
TEST_F(GameplayHudTest, AStartFadeUnderANewPopupLeavesThePauseToThePopupsEnd) {
    Enter();
    _gameModel->StartLevel().OnNext({});
    Seconds(0.25);
    const std::type_index popup = typeid(PopupView);
    // The announcement is sent by hand on the service's own stream, which is all the HUD gets to
    // see of a popup here.
    _popups.PopupOpen().OnNext(popup);
    Seconds(0.5);
    EXPECT_TRUE(_pause.Paused().Value()) << "never unpaused under an open popup";
    _popups.PopupClosed().OnNext(popup);
    EXPECT_FALSE(_pause.Paused().Value()) << "and never left paused once it has gone";
}

// The other order: the popup is there before the level starts, so the HUD has to know of it when
// the fade begins and not only hear of it during the fade.
TEST_F(GameplayHudTest, AStartFadeUnderAPopupAlreadyOpenLeavesThePauseToThePopupsEnd) {
    Enter();
    _pause.Pause();
    const std::type_index popup = typeid(PopupView);
    _popups.PopupOpen().OnNext(popup);
    _gameModel->StartLevel().OnNext({});
    // Goes 0.25 s beyond the end of the fade, so the moment at which it would unpause has passed.
    Seconds(0.75);
    EXPECT_TRUE(_pause.Paused().Value()) << "never unpaused under an open popup";
    _popups.PopupClosed().OnNext(popup);
    EXPECT_FALSE(_pause.Paused().Value()) << "and never left paused once it has gone";
}

TEST_F(GameplayHudTest, UpgradeButtonWorksOnlyWhilePlayIsAllowed) {
    // Set before Enter, so the button and its arrow are there from the first frame.
    _tutorial.UpgradeTutorial().SetValue(tutorial::TutorialProgressType::InProgress);
    Enter();
    int opened = 0;
    // Counts requests to open; no popup is shown, so nothing pauses the game between the clicks.
    _upgrades->OpenPopupCommand().Subscribe([&](engine::rx::Unit) { ++opened; });
    auto& button = _view->UpgradeButton();
    EXPECT_TRUE(button.GetNode().ActiveSelf());
    EXPECT_TRUE(_view->GetParts().upgradeButtonTutorialArrow.ActiveSelf());
    EXPECT_TRUE(_view->GetParts().upgradeLock.ActiveSelf()) << "level 1 is below the first upgrade's level";

    popups::testing::Click(button);
    EXPECT_EQ(opened, 0) << "paused before the level starts";
    _gameModel->StartLevel().OnNext({});
    Seconds(0.25);
    popups::testing::Click(button);
    EXPECT_EQ(opened, 0) << "during the start fade";
    Seconds(0.25 + 2 * KFrame);
    popups::testing::Click(button);
    EXPECT_EQ(opened, 1);
    // Three clicks so far but one sound: a refused click is silent.
    EXPECT_EQ(_audio.Count("click"), 1);
    // The button is refused from the moment the goal is reached, before the win event that follows
    // half a second later.
    Collect(1);
    popups::testing::Click(button);
    EXPECT_EQ(opened, 1) << "after the goal is reached";
}

TEST_F(GameplayHudTest, TheSlotButtonShowsOnceUnlockedAndOpensTheMachineOnlyWhilePlayIsAllowed) {
    Enter();
    auto& button = _view->SlotButton();
    const auto& parts = _view->GetParts();
    EXPECT_FALSE(button.GetNode().ActiveSelf()) << "hidden while the slot machine is locked";
    int shown = 0;
    _slotModel->ShowSlotMachine().Subscribe([&](engine::rx::Unit) { ++shown; });

    // Changed after Enter this time, so the button has to follow the tutorial's state while the
    // scene runs.
    _tutorial.SlotsTutorial().SetValue(tutorial::TutorialProgressType::InProgress);
    EXPECT_TRUE(button.GetNode().ActiveSelf());
    EXPECT_TRUE(parts.slotsButtonTutorialArrow.ActiveSelf());
    EXPECT_TRUE(parts.slotsButtonCanvas.overrideSorting) << "lifted above the tutorial overlay";
    popups::testing::Click(button);
    EXPECT_EQ(shown, 0) << "paused before the level starts";
    StartLevel();
    popups::testing::Click(button);
    EXPECT_EQ(shown, 1);
    // The click refused during the pause made no sound.
    EXPECT_EQ(_audio.Count("click"), 1);
    // Finishing the tutorial takes away its arrow but keeps the button, as the machine stays
    // unlocked.
    _tutorial.SlotsTutorial().SetValue(tutorial::TutorialProgressType::Finished);
    EXPECT_TRUE(button.GetNode().ActiveSelf());
    EXPECT_FALSE(parts.slotsButtonTutorialArrow.ActiveSelf());
    Collect(1);
    popups::testing::Click(button);
    EXPECT_EQ(shown, 1) << "after the goal is reached";
}

TEST_F(GameplayHudTest, TheSpinsCounterShowsTheDisplayedSpinsOnTheEmptyColourAtZero) {
    Enter();
    const auto& parts = _view->GetParts();
    EXPECT_EQ(parts.slotsCounterText.GetText(), "10");
    EXPECT_EQ(parts.slotsCounterBackground.color, engine::gfx::Color::White());
    // Takes all 10 spins at once; the counter follows with the next frame.
    _slots.SubtractSpins(10);
    Frame();
    EXPECT_EQ(parts.slotsCounterText.GetText(), "0");
    EXPECT_EQ(parts.slotsCounterBackground.color, hud::GameplayHudView::KSlotsCounterEmptyColor);
    // With true the spins are added but held back for a flying reward, so the counter must stay at
    // 0 until they are released.
    _slots.AddSpins(5, true);
    Frame();
    EXPECT_EQ(parts.slotsCounterText.GetText(), "0") << "a reward still flying is not counted yet";
    _slots.BufferedSpins().Debuffer(5);
    Frame();
    EXPECT_EQ(parts.slotsCounterText.GetText(), "5");
    EXPECT_EQ(parts.slotsCounterBackground.color, engine::gfx::Color::White());
}

TEST_F(GameplayHudTest, UpgradeReadinessSoundsOnlyWhenGainedDuringPlay) {
    // The second number is the progress towards the upgrade, so this begins at none.
    _savegame.Upgrades = {1, 0};
    Enter();
    const int required = _upgrades->TargetRequired().Value();
    // Fills the upgrade in one step. The sound and the ready flag are checked without running a
    // frame, so both must follow from the change itself.
    _upgrades->AddProgress(required);
    EXPECT_EQ(_audio.Count("ready"), 1);
    EXPECT_TRUE(_view->GetParts().upgradeButtonAnimator.GetBool(hud::GameplayHudView::KReadyHash));
    // Spends the full progress. The fill must read 0 with no frame run, so a reset is not
    // animated.
    _upgrades->Upgrade(1);
    const auto& fill = _view->UpgradeProgress().GetParts().targetProgressFill;
    EXPECT_EQ(fill.FillAmount(), 0.0f) << "a reset shows at once";
}

TEST_F(GameplayHudTest, AnUpgradeResetsItsBadgeAtOnceWithoutAPunch) {
    _savegame.Upgrades = {1, 0};
    Enter();
    StartLevel();
    // Reads the scale anew at each call, so it can be used before, during and after a punch.
    const auto& scale = [this] { return _view->UpgradeButton().GetNode().GetTransform().LocalScale(); };
    _upgrades->AddProgress(1);
    // Six frames in, while the punch is still under way.
    Seconds(0.1);
    EXPECT_NE(scale(), (engine::gfx::Vec3{1, 1, 1})) << "progress punches the button";
    Seconds(0.5);
    // An ASSERT, because the loop below proves nothing unless the button starts from rest.
    ASSERT_EQ(scale(), (engine::gfx::Vec3{1, 1, 1}));

    _upgrades->Upgrade(1);
    EXPECT_EQ(_view->UpgradeProgress().GetParts().targetProgressFill.FillAmount(), 0.0f);
    // Checks every frame for half a second, since a punch ends at rest and a single check
    // afterwards would miss it.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        ASSERT_EQ(scale(), (engine::gfx::Vec3{1, 1, 1})) << "frame " << frame;
    }
}

TEST_F(GameplayHudTest, EnteringWithAReadyUpgradeShowsItWithoutTheSound) {
    _tutorial.UpgradeTutorial().SetValue(tutorial::TutorialProgressType::Finished);
    // Progress equal to the target of element level 1, so the upgrade is ready before the HUD
    // exists.
    _savegame.Upgrades = {1, _elementsConfig.GetElementSettings(1).UpgradeTarget()};
    Enter();
    EXPECT_TRUE(_view->GetParts().upgradeButtonAnimator.GetBool(hud::GameplayHudView::KReadyHash));
    // The sound marks a change from not ready to ready, and here there was none.
    EXPECT_EQ(_audio.Count("ready"), 0);
    EXPECT_FLOAT_EQ(_view->UpgradeProgress().GetParts().targetProgressFill.FillAmount(), 1.0f);
    EXPECT_EQ(_view->UpgradeButton().GetNode().GetTransform().LocalScale(), (engine::gfx::Vec3{1, 1, 1}))
        << "no punch for the progress found on entry";
}

TEST_F(GameplayHudTest, EachLandingSoundsAndPunchesWhileTheTextMovesOncePerFrame) {
    // A later level is used because the first is won by one target, which leaves no room for three
    // landings.
    _savegame.Progress.Level = 6;
    _savegame.Progress.HighestUnlockedLevel = 6;
    Enter();
    StartLevel();
    const int required = _gameModel->TargetRequired();
    // Three targets will land, so with at least 4 required the goal stays open and no win mixes
    // into the counts.
    ASSERT_GE(required, 4);
    const auto& text = *_view->TargetProgressView().GetParts().targetText;
    std::vector<std::string> shown;
    _gameModel->BufferedTargetProgress().AsObservable().Subscribe([&](int value) {
        shown.push_back(std::to_string(value));
    });
    // Drops whatever arrived on subscribing, so that only the changes made below are counted.
    shown.clear();
    _gameModel->UpdateTargetProgress(3);
    // Three landings within one frame: each gives its own sound, but the shown value is passed on
    // once, as 3 and never as 1 or 2.
    for (int i = 0; i < 3; ++i) _gameModel->BufferedTargetProgress().Debuffer(1);
    Frame();
    EXPECT_EQ(_audio.Count("hit"), 3);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(text.GetText(), "3/" + std::to_string(required));
    // Time for the delayed fill and the punches to play out. Overlapping punches must still end at
    // exactly the normal size.
    Seconds(1);
    const auto& icon = _view->TargetProgressView().Transform().GetTransform();
    EXPECT_EQ(icon.LocalScale(), (engine::gfx::Vec3{1, 1, 1})) << "the punch ends at rest";
    EXPECT_FLOAT_EQ(Fill(), 3.0f / static_cast<float>(required));
    EXPECT_EQ(_wins, 0);
}

// A badge on its own, as the panels use it.
class TargetProgressViewTest : public testing::Test {
protected:
    // The root, tweens and art must be declared before the badge, which is created from them and
    // lives in the root's tree.
    std::shared_ptr<engine::scene::Node> _root = views::CreateCanvasRoot("root", 0);
    engine::tween::TweenManager _tweens;
    engine::assets::ArtKit _art;
    hud::TargetProgressView& _badge =
        hud::TargetProgressView::Create(*_root, "badge", {0, 0}, {400, 100}, true, _art, _tweens);
    // The bar that trails behind in an animated change.
    float Fill() const { return _badge.GetParts().targetProgressFill.FillAmount(); }
    // The bar that jumps to the new value at once.
    float Glow() const { return _badge.GetParts().targetProgressGlow.FillAmount(); }
};

TEST_F(TargetProgressViewTest, ShowsProgressOverTheRequiredAmountWithoutDividingByZero) {
    struct Case {
        int progress;
        int required;
        float expected;
        const char* text;
    };
    // With a required amount of 0 or less there is no ratio, so the bar is empty at progress 0 and
    // full above it: 3/0 gives 1, and 2/-2 gives 1 instead of -1. The text still shows the raw
    // numbers.
    for (const Case& c : {Case{0, 10, 0.0f, "0/10"}, Case{5, 10, 0.5f, "5/10"}, Case{10, 10, 1.0f, "10/10"},
                          Case{0, 0, 0.0f, "0/0"}, Case{3, 0, 1.0f, "3/0"}, Case{0, -2, 0.0f, "0/-2"},
                          Case{2, -2, 1.0f, "2/-2"}}) {
        SCOPED_TRACE(c.text);
        // Not animated, so both bars can be read without advancing the tweens.
        _badge.SetTargetProgress(c.progress, c.required, false);
        EXPECT_FLOAT_EQ(Fill(), c.expected);
        EXPECT_FLOAT_EQ(Glow(), c.expected);
        EXPECT_EQ(_badge.GetParts().targetText->GetText(), c.text);
    }
}

TEST_F(TargetProgressViewTest, AnimatedFillFollowsTheGlowAfterADelayOnScaledTime) {
    // Gives the animation a known start, with both bars at 0.
    _badge.SetTargetProgress(0, 8, false);
    _badge.SetTargetProgress(4, 8, true);
    EXPECT_FLOAT_EQ(Glow(), 0.5f);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    _tweens.Update(0, 1.0);  // paused: the game's clock stands still
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // Enough scaled time to pass the delay, but the fill is only asked to have moved, not to have
    // arrived.
    _tweens.Update(0.3, 0.3);
    EXPECT_GT(Fill(), 0.0f);
    _badge.SetTargetProgress(0, 8, true);
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "progress 0 shows at once and stops the running fill";
    // A further second shows that the stopped fill doesn't come back and climb to 0.5.
    _tweens.Update(1, 1);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

}  // namespace
