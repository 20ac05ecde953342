/*
 * Plays whole wins through the controller with real level progress, coins, slots and tutorial
 * state, and with fakes for ads, transitions and other outer services. Enter builds the model and
 * controller on a chosen level, Win publishes the completed event and runs until the reward is in
 * place, taps take it, and RunToLevelStart steps on until the model starts the next level. Time
 * stands still between calls to Frame, so the waits are exact frame counts. Leave tears a round
 * down, but coins, spins and the records of several fakes last for the whole test, so looping
 * tests compare differences.
 */
#include "game/progression/level_won/win_level_controller.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/art_kit_provider.hpp"
#include "engine/platform/log_capture.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/gameplay/board/game_board_animation_service.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/gameplay/core/level_completed_event.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "game/progression/complete_chapter/complete_chapter_event.hpp"
#include "level_won_fakes.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/counting_savegame_service.hpp"
#include "tests/support/overlay_camera.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/silent_analytics.hpp"
#include "tests/support/stub_shop.hpp"
#include "tests/support/stub_upgrade_model.hpp"
#include "tests/support/switchable_pause.hpp"

namespace {

using ads::VideoResult;
using level_won::WinLevelController;
using level_won::WinLevelView;
using tutorial::TutorialProgressType;

constexpr double KFrame = 1.0 / 60;

void UpdateTree(engine::scene::Node& node, float scaled, float unscaled) {
    // An inactive node ends the walk for its whole subtree, so animators under a hidden panel
    // stand still. A disabled component is skipped alone, and the node's children still run.
    if (!node.ActiveSelf()) return;
    for (const auto& component : node.Components()) {
        if (component->IsEnabled()) component->Update(scaled, unscaled);
    }
    for (const auto& child : node.Children()) UpdateTree(*child, scaled, unscaled);
}

// A tap as the pointer router would deliver it: only on what is on screen.
void Tap(engine::ui::Button& button) {
    // A press on a hidden button is dropped without a word, so a check that a press does nothing
    // has meaning only while the button is shown.
    if (button.GetNode().ActiveInHierarchy()) popups::testing::Click(button);
}

// The panel's controller over a real level progress, coins, spins and tutorial
// state, with the view built as the game builds it.
class WinLevelControllerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::assets::RegisterArtKit(_loader, _art);
        // The controller's lazy lookup and View() meet in this one instance, so the tests look at
        // the very view the controller changes.
        _context->BindInstance(views::ViewOf<WinLevelView>(*_viewRoot)).AsSelf();
    }
    void TearDown() override { Leave(); }

    // The scene ends, and the level progress with it, so that the next case starts afresh.
    void Leave() {
        // The order follows the dependencies: the scene's subscriptions end first, then the
        // controller goes, and only then the model it was built on.
        _sceneScope->Dispose();
        _controller.reset();
        _modelScope->Dispose();
        _gameModel.reset();
        // A disposed scope is not used again; the next round gets new ones. Before the first Enter
        // there is no controller or model, and the method then does little more than swap unused
        // scopes.
        _sceneScope = std::make_unique<lifetime::Disposer>();
        _modelScope = std::make_unique<lifetime::Disposer>();
        _levelStarts = 0;
        _audio.played.clear();
        // Cleared here are the level starts, sounds and ad placements. Coin flights, background
        // pictures, announced spins and the fakes' settings stay, so a test that depends on them
        // resets them itself or reads the last entry.
        _ads.placements.clear();
    }

    // The scene starts on `level` with the game's progress as saved.
    void Enter(int level) {
        // Both numbers are equal, so the level played is the newest one and winning it unlocks the
        // next: Enter(2) and a taken reward give Level() 3.
        _savegame.Progress.Level = level;
        _savegame.Progress.HighestUnlockedLevel = level;
        // The model is built in place inside the optional, and the controller below is handed that
        // object. A test that enters twice calls Leave in between, so no controller is left on a
        // model that is being replaced.
        _gameModel.emplace(_gameConfig, _levelConfig, _savegame, _pause, _animations, _savegameService, _analytics,
                           *_modelScope, _scheduler);
        _gameModel->Initialize();
        // Subscribed before the controller exists, so a start it triggers cannot go uncounted.
        _gameModel->StartLevel().Subscribe([this](engine::rx::Unit) { ++_levelStarts; });
        _controller = std::make_unique<WinLevelController>(
            engine::di::Lazy<WinLevelView>(*_context),
            level_won::WinLevelServices{*_gameModel,    _levelConfig, _background,  _resources, *_overlayCamera, _attractor, _particleCamera,
                                        _ads,           _wallpapers,  *_coinsFactory, _transitions, _sceneLoading,
                                        _tutorial,      _upgrades,    _elementsConfig, _audio,    _spins,
                                        _slots,         _platform,    _loader,       *_art,      _tweens,
                                        _broker},
            *_sceneScope);
        _controller->Initialize();
        Frame();
    }

    // The clock moves first, then loads finish, then scheduled work, tweens and components run, so
    // a picture that arrives in this frame can be used by the later steps of the same frame. While
    // paused, scaled time is 0 but unscaled time still advances by KFrame.
    void Frame() {
        const bool paused = _pause.Paused().Value();
        const double scaled = paused ? 0 : KFrame;
        _time.SetTimeScale(paused ? 0 : 1);
        _time.BeginFrame(KFrame);
        _loader.Update();
        _scheduler.RunUpdate();
        _tweens.Update(scaled, KFrame);
        UpdateTree(*_viewRoot, static_cast<float>(scaled), static_cast<float>(KFrame));
    }
    void Seconds(double seconds) {
        // The 0.5 rounds to the nearest frame. Seconds(2 + 3 * KFrame) gives 123 frames even if
        // the product comes out a hair below 123, where plain truncation would give 122.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }
    // The HUD's win: the panel opens and its reward has slid in.
    void Win() {
        _broker.Publish(hud::LevelCompletedEvent{});
        // These are 123 frames: two seconds for the panel to open and the reward to slide in, and
        // three to spare. The amount may still be counting up at the end, so tests that go on to
        // press Next wait another half second.
        Seconds(2 + 3 * KFrame);
    }
    // Frames until the next level starts, at most `limit` seconds.
    void RunToLevelStart(double limit = 12) {
        const int starts = _levelStarts;
        // The count is compared with its value at the call. If the level has started already, the
        // loop runs to its limit, 720 frames by default, and a second start would show in the
        // caller's check. Reaching the limit fails nothing by itself, so callers check
        // _levelStarts.
        for (int i = 0; i < static_cast<int>(limit * 60) && _levelStarts == starts; ++i) Frame();
    }

    WinLevelView& View() { return *views::ViewOf<WinLevelView>(*_viewRoot); }
    level_won::LevelRewardView& Reward() { return View().LevelRewardView(); }
    level_won::WallpaperUnlockedView& Wallpaper() { return View().WallpaperUnlockedView(); }
    // Looks at the parents too, so a part that is active in itself counts as hidden while the
    // panel is.
    bool Shown(const engine::scene::Component& part) const { return part.GetNode().ActiveInHierarchy(); }
    int Level() const { return _gameModel->CurrentLevel().Value(); }
    void FinishTutorial(tutorial::ITutorialModel::Progress& progress) { progress.SetValue(TutorialProgressType::Finished); }

    std::filesystem::path _content = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";
    configs::GameConfig _gameConfig;
    configs::LevelConfig _levelConfig = configs::ConfigLoader::LoadLevelConfig(_content);
    configs::ElementsConfig _elementsConfig = configs::ConfigLoader::LoadElementsConfig(_content);
    savegame::Savegame _savegame;
    // Leave does not touch this scope, so the coins, slots and tutorial state tied to it carry
    // over from one Enter to the next.
    lifetime::Disposer _gameScope;
    std::unique_ptr<lifetime::Disposer> _modelScope = std::make_unique<lifetime::Disposer>();
    std::unique_ptr<lifetime::Disposer> _sceneScope = std::make_unique<lifetime::Disposer>();
    engine::loop::GameTime _time;
    engine::loop::FrameScheduler _scheduler{_time};
    engine::tween::TweenManager _tweens;
    std::shared_ptr<engine::assets::ArtKit> _art =
        std::make_shared<engine::assets::ArtKit>(engine::assets::ArtKitSettings{.pictureSize = {54, 96}});
    engine::assets::AssetLoader _loader;
    engine::rx::MessageBroker _broker;
    test_support::SwitchablePause _pause{false};  // a level was being played
    test_support::CountingSavegameService _savegameService{_savegame};
    test_support::SilentAnalytics _analytics;
    test_support::RecordingAudioService _audio;
    board::GameBoardAnimationService _animations{_gameScope};
    tutorial::TutorialModel _tutorial{_savegame, _gameScope};
    resources::ResourcesService _resources{_savegame.Resources, _gameScope, _scheduler};
    persistence::SlotsPersistence _slots{_savegame.Slots, _gameScope, _scheduler};
    particles::ParticleTargetService _targets;
    test_support::StubShop _shop;
    level_won_test::FakeAttractor _attractor{_resources};
    particles::ParticleCamera _particleCamera;
    level_won_test::FakeAds _ads;
    level_won_test::FakeSpinsReward _spins;
    level_won_test::FakeWallpapers _wallpapers;
    level_won_test::FakeBackground _background;
    level_won_test::FakeTransitions _transitions;
    level_won_test::FakeSceneLoading _sceneLoading;
    level_won_test::FakePlatform _platform;
    // The merge target: the upgrade panel shows it as "Connect 30" and, with the progress set to
    // 12, as "12/30".
    test_support::StubUpgradeModel _upgrades{30};
    std::shared_ptr<engine::di::Context> _context = engine::di::Context::CreateRoot();
    std::shared_ptr<hud_coins::HudCoinsController::Factory> _coinsFactory =
        std::make_shared<hud_coins::HudCoinsController::Factory>(
            *_context, [this](engine::di::Context&, hud_coins::HudCoinsView& view, lifetime::IDisposer& disposer) {
                // The coin counter works on the same resources service as the panel and the fake
                // attractor, so the coins that land are the ones it shows. The one shop stub fills
                // two of the services.
                return std::make_shared<hud_coins::HudCoinsController>(
                    view, hud_coins::HudCoinsServices{_resources, _targets, _broker, _shop, _shop, _audio}, disposer);
            });
    std::shared_ptr<engine::scene::Node> _viewRoot = WinLevelView::Create(*_art, _tweens);
    test_support::OverlayCamera _overlayCameraNode;
    controls::OverlayCameraView* _overlayCamera = &_overlayCameraNode.view;
    std::optional<level::GameModel> _gameModel;
    std::unique_ptr<WinLevelController> _controller;
    int _levelStarts = 0;
};

TEST_F(WinLevelControllerTest, CoinsAreCountedPaidOnNextFlownToTheCounterAndTheNextLevelStarts) {
    Enter(1);
    // With the root inactive UpdateTree skips the whole view, so what brings the panel up has to
    // run outside the view's own components.
    _viewRoot->SetActive(false);
    _broker.Publish(hud::LevelCompletedEvent{});
    Frame();
    EXPECT_TRUE(View().Visible()) << "shown once the won level's picture has loaded";
    EXPECT_EQ(View().Canvas().GetCamera(), _overlayCamera->GetCamera());
    EXPECT_EQ(View().BackgroundImage().color.a, 0.0f);
    EXPECT_FALSE(Shown(Reward()));
    // Frame 91 since the win: the reward is on its way but not yet in place, so its button must be
    // deaf.
    Seconds(1.5);
    Tap(Reward().NextButton());
    EXPECT_EQ(_resources.Coins().Value(), 0u) << "a press while the reward slides in is ignored";
    Seconds(0.5 + 3 * KFrame);
    EXPECT_EQ(View().BackgroundImage().color.a, 1.0f);
    EXPECT_FLOAT_EQ(View().BlurImage().color.a, 0.3f);
    EXPECT_TRUE(Shown(Reward()));
    // Another 31 frames let the amount finish counting up to its full value.
    Seconds(0.5 + KFrame);
    EXPECT_EQ(Reward().RewardAmountText().GetText(), "250");
    EXPECT_EQ(Reward().GetParts().rewardImage.sprite.name, "icon/coin");

    const int saves = _savegameService.saves;
    Tap(Reward().NextButton());
    EXPECT_EQ(_audio.Count("click"), 1);
    EXPECT_EQ(_resources.Coins().Value(), 250u);
    // The total already includes the buffered 250: the coins are paid at the press, and the flight
    // only empties the buffer.
    EXPECT_EQ(_resources.BufferedCoins().BufferedAmount(), 250u) << "held back until the coins land";
    EXPECT_EQ(Level(), 2);
    EXPECT_GT(_savegameService.saves, saves) << "the level is advanced and saved as the reward is taken";
    // Either button could pay a second time, so both are tried and the total has to stay at 250.
    Tap(Reward().GetDoubleButton());
    Tap(Reward().NextButton());
    EXPECT_TRUE(_ads.placements.empty()) << "one reward per level";
    EXPECT_EQ(_resources.Coins().Value(), 250u);

    Seconds(3 * KFrame);
    EXPECT_EQ(_attractor.coinFlights, std::vector<uint32_t>{250});
    EXPECT_TRUE(Shown(View().HudCoinsView()));
    // The fake attractor releases the coins in the call that starts the flight, so the buffer is
    // empty as soon as a flight is on record.
    EXPECT_EQ(_resources.BufferedCoins().BufferedAmount(), 0u);
    RunToLevelStart();
    EXPECT_EQ(_levelStarts, 1);
    EXPECT_FALSE(View().Visible());
    EXPECT_EQ(Level(), 2);
    ASSERT_EQ(_background.pictures.size(), 1u);
    EXPECT_EQ(_background.pictures[0].name, "background/level/2") << "the next level's picture behind the board";
    EXPECT_TRUE(_spins.announced.empty());
    EXPECT_EQ(_slots.Spins().Value(), savegame::SlotsSavegame{}.Spins) << "no spins for a coins level";
}

TEST_F(WinLevelControllerTest, FromTheSlotsUnlockLevelTheWinPaysSpinsAndWaitsUntilThePlayerHasSeenThem) {
    struct Case {
        int wonLevel;
        bool spins;
    };
    // The unlock level is 4. Winning level 3 leads to level 4 but still pays 250 coins, while
    // winning 4 or 5 pays 5 spins and no coins.
    for (const Case& test : {Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(test.wonLevel);
        Leave();
        _spins.unlockLevel = 4;
        _spins.announced.clear();
        const uint32_t coins = _resources.Coins().Value();
        const uint32_t spins = _slots.Spins().Value();
        // The spins fake releases no buffered spins, so some may still be held from the round
        // before; the check below takes the difference.
        const uint32_t held = _slots.BufferedSpins().BufferedAmount();
        Enter(test.wonLevel);
        Win();
        Seconds(0.5);
        Tap(Reward().NextButton());
        EXPECT_EQ(_resources.Coins().Value() - coins, test.spins ? 0u : 250u);
        EXPECT_EQ(_slots.Spins().Value() - spins, test.spins ? 5u : 0u) << "the level just won decides, not the next";
        // The coins round stops in the middle of its closing, and the Leave at the top of the next
        // round ends it.
        if (!test.spins) continue;
        EXPECT_EQ(_slots.BufferedSpins().BufferedAmount() - held, 5u);
        EXPECT_EQ(_spins.announced, std::vector<uint32_t>{5});
        // 300 frames without an answer: the closing has to hang on the player's signal and not on
        // a timer.
        Seconds(5);
        EXPECT_TRUE(Shown(Reward())) << "the panel waits for the announcement to be seen";
        EXPECT_EQ(_levelStarts, 0);
        _spins.seen.OnNext({});
        RunToLevelStart();
        EXPECT_EQ(_levelStarts, 1);
        EXPECT_EQ(Level(), test.wonLevel + 1);
    }
}

TEST_F(WinLevelControllerTest, AFinishedAdPaysTheDoubleInsteadOfTheSingleReward) {
    for (const bool spins : {false, true}) {
        SCOPED_TRACE(spins ? "spins" : "coins");
        Leave();
        // Level 2 is won both times. An unlock level of 1 is already behind it and gives spins; 99
        // is still ahead and gives coins.
        _spins.unlockLevel = spins ? 1 : 99;
        const uint32_t coins = _resources.Coins().Value();
        const uint32_t spinCount = _slots.Spins().Value();
        Enter(2);
        Win();
        Seconds(0.5);
        Tap(Reward().GetDoubleButton());
        ASSERT_EQ(_ads.placements.size(), 1u);
        EXPECT_EQ(_ads.placements[0], ads::AdPlacement::WinLevelDoubleReward);
        // While the ad is open, a Next that got through would pay the single reward and the ad's
        // answer could pay again on top.
        Tap(Reward().NextButton());
        EXPECT_EQ(_resources.Coins().Value(), coins) << "presses wait for the ad's answer";
        // The answer is handled within this call, so payment and level can be checked with no
        // frame in between.
        _ads.Answer(VideoResult::Finished);
        EXPECT_EQ(_resources.Coins().Value() - coins, spins ? 0u : 500u);
        EXPECT_EQ(_slots.Spins().Value() - spinCount, spins ? 10u : 0u);
        EXPECT_EQ(Level(), 3);
        Tap(Reward().NextButton());
        EXPECT_EQ(Level(), 3) << "the level advances once";
        if (spins) {
            EXPECT_EQ(_spins.announced.back(), 10u);
            // Sent with no frame since the payment, so the panel must be listening from the moment
            // it announces the spins.
            _spins.seen.OnNext({});
        } else {
            // The doubled amount gets 32 frames to count up from 250 to 500, and the flight
            // follows within 20 more, so the player sees the new amount before the coins leave.
            // The flight is read with back() because earlier ones stay in the list.
            Seconds(0.5 + 2 * KFrame);
            EXPECT_EQ(Reward().RewardAmountText().GetText(), "500") << "counted up from 250";
            Seconds(0.3 + 2 * KFrame);
            EXPECT_EQ(_attractor.coinFlights.back(), 500u);
        }
        RunToLevelStart();
        EXPECT_EQ(_levelStarts, 1);
    }
}

TEST_F(WinLevelControllerTest, AnAdThatDoesNotFinishPaysNothingAndLeavesBothButtonsLive) {
    for (const VideoResult result : {VideoResult::Failed, VideoResult::Dismissed}) {
        SCOPED_TRACE(static_cast<int>(result));
        Leave();
        const uint32_t coins = _resources.Coins().Value();
        Enter(2);
        Win();
        Seconds(0.5);
        Tap(Reward().GetDoubleButton());
        _ads.Answer(result);
        EXPECT_EQ(_resources.Coins().Value(), coins);
        EXPECT_EQ(Level(), 2);
        EXPECT_TRUE(Shown(Reward()));
        Tap(Reward().GetDoubleButton());
        EXPECT_EQ(_ads.placements.size(), 2u) << "Get-double works again";
        // The second ad ends as the first did, so a lock that is released only once would leave
        // the Next below dead.
        _ads.Answer(result);
        Tap(Reward().NextButton());
        EXPECT_EQ(_resources.Coins().Value() - coins, 250u) << "and so does Next, with the single reward";
        EXPECT_EQ(Level(), 3);
        RunToLevelStart();
        EXPECT_EQ(_levelStarts, 1);
    }
}

TEST_F(WinLevelControllerTest, GetDoubleCanBePressedOnlyWhileARewardedAdIsReady) {
    // Set before the controller exists, so the button has to take its first state from the current
    // value and not wait for a change.
    _ads.ready.SetValue(false);
    Enter(1);
    Win();
    EXPECT_FALSE(Reward().GetDoubleButton().interactable);
    _ads.ready.SetValue(true);
    // No frame runs after the change: the button follows the property at once.
    EXPECT_TRUE(Reward().GetDoubleButton().interactable);
}

TEST_F(WinLevelControllerTest, WallpapersAreAnnouncedOnlyWithTheAlbumAndItsTutorialFinished) {
    struct Case {
        bool album;
        bool tutorialFinished;
        bool shown;
    };
    // The first case meets both conditions and each of the others lacks one, so neither the album
    // nor the tutorial is enough alone.
    for (const Case& test : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << test.album << test.tutorialFinished);
        Leave();
        _wallpapers.available = test.album;
        _tutorial.WallpapersTutorial().SetValue(test.tutorialFinished ? TutorialProgressType::Finished
                                                                      : TutorialProgressType::Locked);
        Enter(2);
        Win();
        Seconds(0.5);
        Tap(Reward().NextButton());
        // 153 frames, enough for the reward to be done with and the wallpaper, if there is one, to
        // be on screen.
        Seconds(1.5 + 1 + 3 * KFrame);
        EXPECT_EQ(Shown(Wallpaper()), test.shown);
        if (test.shown) {
            EXPECT_EQ(Wallpaper().GetParts().wallpaperGroupTitle.GetText(), "Wallpaper unlocked!");
            // The model is on level 3 by now, but the wallpaper belongs to level 2, the one just
            // won.
            EXPECT_EQ(Wallpaper().GetParts().simpleWallpaperName.GetText(), "Level wallpaper 2");
            EXPECT_FALSE(Wallpaper().GetParts().liveWallpaperContainer.ActiveSelf());
            EXPECT_EQ(_levelStarts, 0) << "the wallpaper waits for its Next";
            Tap(Wallpaper().NextButton());
            Tap(Wallpaper().NextButton());
            // One click comes from the reward's Next and one from the first press on the
            // wallpaper's.
            EXPECT_EQ(_audio.Count("click"), 2) << "a second press during the slide does nothing";
        }
        RunToLevelStart();
        EXPECT_EQ(_levelStarts, 1);
    }
}

TEST_F(WinLevelControllerTest, AChaptersLastLevelShowsBothWallpapersAndHandsOverToTheChapterPanel) {
    for (const auto platform : {engine::platform::RuntimePlatform::Android, engine::platform::RuntimePlatform::Desktop}) {
        SCOPED_TRACE(static_cast<int>(platform));
        Leave();
        _platform.platform = platform;
        FinishTutorial(_tutorial.WallpapersTutorial());
        std::function<void()> chapterDone;
        int chapterPanels = 0;
        // Plays the chapter panel's part: it keeps the callback and does not run it, so the test
        // decides how long that panel stays open.
        auto receiver = _broker.Receive<complete_chapter::CompleteChapterEvent>().Subscribe(
            [&](const complete_chapter::CompleteChapterEvent& event) {
                ++chapterPanels;
                chapterDone = event.OnComplete;
            });
        // Level 7 is the last of chapter 1, so this win brings a live wallpaper as well as the
        // level's own.
        Enter(7);
        Win();
        Seconds(0.5);
        Tap(Reward().NextButton());
        Seconds(2.5 + 3 * KFrame);
        ASSERT_TRUE(Shown(Wallpaper()));
        const auto& parts = Wallpaper().GetParts();
        EXPECT_EQ(parts.wallpaperGroupTitle.GetText(), "Wallpapers unlocked!");
        EXPECT_TRUE(parts.liveWallpaperContainer.ActiveSelf());
        EXPECT_EQ(parts.simpleWallpaperName.GetText(), "Level wallpaper 7");
        EXPECT_EQ(parts.liveWallpaperName.GetText(), "Live wallpaper 1") << "the chapter just completed";
        EXPECT_EQ(parts.liveLabelGameObject.ActiveSelf(), platform == engine::platform::RuntimePlatform::Android);
        Tap(Wallpaper().NextButton());
        Seconds(4);
        EXPECT_EQ(chapterPanels, 1);
        EXPECT_EQ(_levelStarts, 0) << "the next level waits for the chapter panel";
        // The picture for level 8 is in place while the chapter panel is still up. The list keeps
        // the entries of the earlier round, so only the last one counts.
        EXPECT_EQ(_background.pictures.back().name, "background/level/8");
        ASSERT_TRUE(chapterDone);
        chapterDone();
        RunToLevelStart();
        EXPECT_EQ(_levelStarts, 1);
        EXPECT_EQ(Level(), 8);
        // The handler holds this round's locals by reference, so it has to go before they do; left
        // alive, it would also answer the next round's event.
        receiver->Dispose();
    }
}

TEST_F(WinLevelControllerTest, AfterTheGamesLastLevelTheSameLevelStartsAgainAfterTheChapterPanel) {
    const int last = _levelConfig.MaxLevel();
    int chapterPanels = 0;
    auto receiver = _broker.Receive<complete_chapter::CompleteChapterEvent>().Subscribe(
        [&](const complete_chapter::CompleteChapterEvent& event) {
            ++chapterPanels;
            // Answered inside the event's own delivery, so the controller has to cope with the
            // callback running before its Publish returns.
            event.OnComplete();
        });
    Enter(last);
    Win();
    Seconds(0.5);
    Tap(Reward().NextButton());
    // No wallpaper Next is pressed on the way. The wallpapers tutorial was not finished in this
    // test, which keeps that panel out of the sequence.
    RunToLevelStart();
    EXPECT_EQ(chapterPanels, 1);
    EXPECT_EQ(_levelStarts, 1);
    EXPECT_EQ(Level(), last);
    // The current level stops at the last one but the unlocked level still moves on: both were
    // last before the win, and this one is last + 1 after it.
    EXPECT_EQ(_gameModel->HighestUnlockedLevel().Value(), last + 1);
    receiver->Dispose();
}

TEST_F(WinLevelControllerTest, TheUpgradeIsAnnouncedWhenTheNewLevelIsExactlyItsUnlockLevel) {
    struct Case {
        int wonLevel;
        bool tutorialFinished;
        bool shown;
    };
    // Element level 1's upgrade unlocks at level 4 and asks for 30 merges.
    for (const Case& test : {Case{3, true, true}, Case{3, false, false}, Case{4, true, false}, Case{2, true, false}}) {
        SCOPED_TRACE(testing::Message() << test.wonLevel << test.tutorialFinished);
        Leave();
        _tutorial.UpgradeTutorial().SetValue(test.tutorialFinished ? TutorialProgressType::Finished
                                                                   : TutorialProgressType::InProgress);
        _upgrades.progress.SetValue(12);
        Enter(test.wonLevel);
        Win();
        Seconds(0.5);
        Tap(Reward().NextButton());
        Seconds(2.5 + 3 * KFrame);
        auto& upgrade = View().UpgradeUnlockedView();
        EXPECT_EQ(Shown(upgrade), test.shown);
        // If the panel is not shown, Tap drops the press; if it is still sliding in, the panel has
        // to ignore it. Either way the one click on record is the reward's Next.
        Tap(upgrade.NextButton());
        EXPECT_EQ(_audio.Count("click"), 1) << "deaf while it slides in";
        // After this second the panel stands still and takes presses, so the next tap counts as
        // the second click.
        Seconds(1);
        if (test.shown) {
            EXPECT_EQ(upgrade.TargetDescription().GetText(), "Connect 30");
            EXPECT_EQ(upgrade.TargetProgress().GetParts().targetText->GetText(), "12/30");
            EXPECT_EQ(_levelStarts, 0);
            Tap(upgrade.NextButton());
            EXPECT_EQ(_audio.Count("click"), 2);
        }
        RunToLevelStart();
        EXPECT_EQ(_levelStarts, 1);
    }
}

TEST_F(WinLevelControllerTest, TheAlbumButtonLeavesOnceForTheWallpapersTab) {
    FinishTutorial(_tutorial.WallpapersTutorial());
    Enter(2);
    Win();
    Seconds(0.5);
    Tap(Reward().NextButton());
    Seconds(2.5 + 3 * KFrame);
    Tap(Wallpaper().WallpaperAlbumButton());
    Tap(Wallpaper().WallpaperAlbumButton());
    Tap(Wallpaper().NextButton());
    // The tab is chosen before the clouds have closed, as the stored callback has not run yet.
    EXPECT_EQ(_wallpapers.tabSelections, 1);
    EXPECT_EQ(_transitions.cloudCovers, 1) << "presses while the cover goes up are ignored";
    ASSERT_TRUE(_transitions.covered);
    // Stands for the clouds covering the screen. The fake scene load ends within its call, so the
    // fade-in that follows can be checked at once.
    _transitions.covered();
    EXPECT_EQ(_sceneLoading.loads, std::vector<int>{5});
    EXPECT_EQ(_transitions.fadeIns, 1);
    EXPECT_EQ(Level(), 3) << "the advanced level is kept";
    // Only the scene's scope ends. The model and its subscription live on, so a late start would
    // still be counted and the 0 below has meaning.
    _sceneScope->Dispose();
    EXPECT_FALSE(View().Visible()) << "leaving the scene hides the panel";
    Seconds(5);
    EXPECT_EQ(_levelStarts, 0) << "the next level starts when the player comes back";
}

TEST_F(WinLevelControllerTest, APictureThatFailsToLoadStillLetsThePanelShowAndClose) {
    // Takes over the level pictures from the art kit and finds none. It has to be in place before
    // the win asks for its picture.
    _loader.RegisterProvider<engine::gfx::Sprite>("background/level/",
                                                  [](const std::string&) { return std::nullopt; });
    engine::platform::LogCapture log;
    Enter(2);
    Win();
    EXPECT_TRUE(View().Visible());
    EXPECT_TRUE(Shown(Reward()));
    Seconds(0.5);
    Tap(Reward().NextButton());
    RunToLevelStart();
    EXPECT_EQ(_levelStarts, 1);
    EXPECT_TRUE(_background.pictures.empty()) << "the board keeps the picture it has";
    size_t errors = 0;
    // Each error line adds 1, so an exact 2 also rules out further errors anywhere in the win.
    for (const auto& line : log.Lines()) errors += line.level == engine::platform::LogLevel::Error;
    EXPECT_EQ(errors, 2u) << "the won level's picture and the next one's";
}

TEST_F(WinLevelControllerTest, TheSparklesFadeInWithThePanelOnScaledTimeAndOutAsItCloses) {
    const auto alphas = [this] {
        std::vector<float> values;
        for (const auto* particle : View().Particles()) values.push_back(particle->color.a);
        return values;
    };
    const auto all = [this](float alpha) { return std::vector<float>(View().Particles().size(), alpha); };
    Enter(1);
    // The checks below read the first alpha, which needs at least one particle.
    ASSERT_FALSE(View().Particles().empty());
    _broker.Publish(hud::LevelCompletedEvent{});
    Frame();
    EXPECT_LT(alphas()[0], 0.02f) << "clear as the panel shows";
    Seconds(0.5);
    const auto halfway = alphas();
    // After 31 frames the fade is under way but not done; the wide range leaves the shape of the
    // easing open.
    EXPECT_GT(halfway[0], 0.1f);
    EXPECT_LT(halfway[0], 0.4f);
    _pause.Pause();
    Seconds(1);
    // Paused tweens are stepped by a scaled time of 0, so the values have to match exactly, with
    // no tolerance.
    EXPECT_EQ(alphas(), halfway) << "the fade waits while the game is paused";
    _pause.Unpause();
    // 31 frames before the pause and 33 after it make 64, just over a second of scaled time. The
    // 60 paused frames add nothing to the fade.
    Seconds(0.5 + 3 * KFrame);
    EXPECT_EQ(alphas(), all(WinLevelView::KParticlesAlpha));

    // Gives the reward time to slide in and count up, as its Next would ignore an earlier press.
    Seconds(1.5);
    Tap(Reward().NextButton());
    RunToLevelStart();
    EXPECT_EQ(_levelStarts, 1);
    EXPECT_EQ(alphas(), all(0)) << "faded out as the panel closed";
}

TEST_F(WinLevelControllerTest, EndingTheSceneHidesThePanelAndNothingLateReachesIt) {
    Enter(2);
    Win();
    Seconds(0.5);
    Tap(Reward().GetDoubleButton());
    // The controller object stays alive here, so whatever keeps quiet below was unhooked by the
    // scope and not by the controller's destruction.
    _sceneScope->Dispose();
    EXPECT_FALSE(View().Visible());
    // An ad still open when the scene ends can finish later; its answer must then pay nothing and
    // leave the level at 2.
    _ads.Answer(VideoResult::Finished);
    EXPECT_EQ(_resources.Coins().Value(), 0u);
    EXPECT_EQ(Level(), 2);
    // Shown again by hand, because Tap skips hidden buttons and the press would otherwise prove
    // nothing.
    View().SetVisible(true);
    Tap(Reward().NextButton());
    EXPECT_EQ(_resources.Coins().Value(), 0u) << "the buttons' wiring ended with the scene";
    Seconds(5);
    EXPECT_EQ(_levelStarts, 0);
}

}  // namespace
