// Every cheat option, pressed through the debug panel's model in the whole game as
// the executable builds it (a debug build's), and what it does to the save file,
// the balances, the level and the running game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/platform/log_capture.hpp"
#include "engine/platform/text_file.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/debug/debug_panel.hpp"
#include "game/debug/savegame_cheats.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "game/frame/vibration/i_vibration_service.hpp"
#include "game/frame/vibration/vibration_config.hpp"
#include "game/gameplay/boosters/booster_names.hpp"
#include "game/gameplay/boosters/i_boosters_persistence.hpp"
#include "game/gameplay/core/elements_combined_event.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/core/level_completed_event.hpp"
#include "game/gameplay/hud/hud_view.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/services/notifications/desktop_notification_centre.hpp"
#include "tests/game/composition/game_world.hpp"

namespace cheats {
namespace {

using composition::testing::GameWorld;

// The game of a debug build, with its panel.
class DebugWorld : public GameWorld {
public:
    explicit DebugWorld(const std::string& name) : GameWorld(name, true) {}
    // Loads still under way (a scene, the chapter's music) finish before the world ends.
    ~DebugWorld() { RunUntil([&] { return assets.PendingCount() == 0 && !Find("CloudTransitionView"); }); }

    // Resolved from the application's context, so the panel can be reached before a game context
    // exists and while one is being rebuilt.
    DebugPanel& Panel() { return *game->Application().Resolve<DebugPanel>(); }
    // May be null while a reset or a load is rebuilding the context, which is why
    // AwaitNewGameContext tests it first.
    std::shared_ptr<engine::di::Context> GameContext() { return game->Scenes().GameContext(); }
    // Needs a game context, so call it after ReachWelcome or ReachGameplay. What it returns
    // belongs to the context of that moment; after a reset or a load, ask again.
    template <class T>
    std::shared_ptr<T> Game() {
        return GameContext()->Resolve<T>();
    }
    int CurrentScene() { return game->Application().Resolve<scenes::ISceneLoadingService>()->CurrentSceneIndex().Value(); }

    // Through consent to the welcome screen, where the game context's options are.
    void ReachWelcome() {
        ASSERT_TRUE(TapWhenShown("acceptButton"));
        ASSERT_TRUE(RunUntil([&] { return Find("WelcomeScreenView/playButton") != nullptr; }));
    }
    // The level counts as reached when the gameplay scene has added its options to the panel,
    // NextLevel among them, and the cloud cover has gone, so that the next tap is not swallowed.
    void ReachGameplay() {
        ReachWelcome();
        ASSERT_TRUE(TapWhenShown("WelcomeScreenView/playButton"));
        ASSERT_TRUE(TapWhenShown("MapLevelView_1/button"));
        ASSERT_TRUE(RunUntil([&] { return Panel().Find("NextLevel") != nullptr && !Find("CloudTransitionView"); }));
    }
    // Runs until a reset or a load has rebuilt the game context and the welcome screen shows.
    void AwaitNewGameContext(const std::shared_ptr<engine::di::Context>& old) {
        // Kept as a weak pointer so that the waiting itself adds no owner to the old context. Once
        // that context has ended, lock() gives null and any context now present counts as new.
        const std::weak_ptr<engine::di::Context> before = old;
        ASSERT_TRUE(RunUntil([&] {
            auto now = GameContext();
            // The new context alone is not the end of the load; the play button shows that the
            // welcome screen is up as well.
            return now && now.get() != before.lock().get() && Find("WelcomeScreenView/playButton") != nullptr;
        }));
    }
};

// Follows the options through three lifetimes: the application's are there before any frame runs,
// the game's arrive with the game context, and the level's stay only as long as the gameplay
// scene.
TEST(CheatsTest, EachContextsOptionsComeAndGoWithIt) {
    DebugWorld world("contexts");
    EXPECT_NE(world.Panel().Find("ThrowNormal"), nullptr) << "the application's options are there from the start";
    EXPECT_EQ(world.Panel().Find("GimmeMoney"), nullptr);
    world.ReachGameplay();
    for (const char* name : {"TimeScale", "VibrationTypeIos", "VibrateDurationAndroid", "VibrateAmplitudeAndroid",
                             "GimmeMoney", "GimmeSpins", "GetChest", "CopySavegameToClipboard", "ResetSavegame", "QuickSave",
                             "QuickLoad", "ScheduleTestNotificationIn10Seconds", "PreviousLevel", "NextLevel",
                             "WinLevel", "GiveMeBoosters", "CompleteUpgrade", "ToggleUi"})
        EXPECT_NE(world.Panel().Find(name), nullptr) << name;

    // Back to the map: the gameplay scene ends while the game context lives on, so NextLevel goes
    // and GimmeMoney stays.
    ASSERT_TRUE(world.TapWhenShown("HudView/safeArea/mapButton"));
    ASSERT_TRUE(world.RunUntil([&] { return world.Panel().Find("NextLevel") == nullptr; }))
        << "the gameplay options leave with the scene";
    EXPECT_NE(world.Panel().Find("GimmeMoney"), nullptr);
}

TEST(CheatsTest, TheThrowOptionsThrowToTheirCaller) {
    DebugWorld world("throws");
    // Caught by hand because the message is checked too, which EXPECT_THROW alone does not do.
    try {
        world.Panel().Press("ThrowNormal");
        FAIL() << "nothing thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Test Exception");
    }
    EXPECT_THROW(world.Panel().Press("ThrowInvalidOperation"), std::logic_error);
}

TEST(CheatsTest, TimeScaleSlowsTheRunningGameThroughThePauseSwitch) {
    DebugWorld world("time_scale");
    world.ReachGameplay();
    auto pause = world.Game<pausing::IPauseService>();
    // A paused game has a time scale of 0, so the speed can be read only once the level is
    // running.
    ASSERT_TRUE(world.RunUntil([&] { return !pause->Paused().Value(); }));

    ASSERT_TRUE(world.Panel().Set("TimeScale", 0.5));
    // Set acts at once: both the scale and the fixed step are read without running a frame.
    EXPECT_DOUBLE_EQ(world.loop.Time().TimeScale(), 0.5);
    EXPECT_DOUBLE_EQ(world.loop.Time().FixedDeltaTime(), 1.0 / 120);
    // The chosen speed has to outlast a pause: the scale goes from 0.5 to 0 and back to 0.5, not
    // to 1.
    pause->Pause();
    EXPECT_EQ(world.loop.Time().TimeScale(), 0);
    pause->Unpause();
    EXPECT_DOUBLE_EQ(world.loop.Time().TimeScale(), 0.5) << "running again keeps the speed";

    // Out of range, so 5 is brought down to 1, and the field shows the 1 that was taken rather
    // than the 5 that was asked for.
    world.Panel().Set("TimeScale", 5);
    EXPECT_DOUBLE_EQ(world.loop.Time().TimeScale(), 1);
    EXPECT_DOUBLE_EQ(world.Panel().Find("TimeScale")->shown, 1);
}

TEST(CheatsTest, VibrationOptionsChangeTheTickAndShowWhatTheyTook) {
    DebugWorld world("vibration");
    world.ReachWelcome();
    auto service = world.Game<vibration::IVibrationService>();
    auto config = world.Game<vibration::VibrationConfig>();

    // Set takes a double for every kind of option, so the enum travels as its number.
    world.Panel().Set("VibrationTypeIos", static_cast<double>(vibration::VibrationType::Heavy));
    EXPECT_EQ(service->GetVibrationType(), vibration::VibrationType::Heavy);
    world.Panel().Set("VibrateDurationAndroid", 25);
    EXPECT_EQ(config->VibrateDuration(), 25);
    // Leaves both the config and the shown field at 0, the value the last check of this test
    // depends on.
    world.Panel().Set("VibrateDurationAndroid", -10);
    EXPECT_EQ(config->VibrateDuration(), 0) << "no negative length";

    // The config now holds 40 while the panel still shows 0. Setting the amplitude refreshes that
    // field alone, so the duration field stays at 0; a refresh of every field would show 40.
    config->SetVibrateDuration(40);  // from elsewhere, unannounced
    world.Panel().Set("VibrateAmplitudeAndroid", 400);
    EXPECT_EQ(config->VibrateAmplitude(), 255);
    EXPECT_EQ(world.Panel().Find("VibrateAmplitudeAndroid")->shown, 255);
    EXPECT_EQ(world.Panel().Find("VibrateDurationAndroid")->shown, 0) << "only the changed field is refreshed";
}

TEST(CheatsTest, ResourceOptionsGrantCoinsAndSpinsAtOnce) {
    DebugWorld world("resources");
    world.ReachWelcome();
    auto coins = world.Game<resources::IResourcesService>();
    auto slots = world.Game<persistence::ISlotsPersistence>();
    // Balances are compared with what the game started with, so the test does not depend on the
    // starting amounts.
    const uint32_t coinsBefore = coins->Coins().Value();
    const uint32_t spinsBefore = slots->Spins().Value();

    world.Panel().Press("GimmeMoney");
    world.Panel().Press("GimmeSpins");
    world.RunFrames(1);
    EXPECT_EQ(coins->Coins().Value(), coinsBefore + 10000);
    // The buffered balance is the one that can lag behind the real one; here both have risen by
    // 10000 after a single frame.
    EXPECT_EQ(coins->BufferedCoins().Value(), coinsBefore + 10000) << "nothing held back for a flight";
    EXPECT_EQ(slots->Spins().Value(), spinsBefore + 100);

    world.lifecycle.SetPaused(true);  // minimising saves
    EXPECT_EQ(world.SavedGame().at("Resources").at("Coins").get<uint32_t>(), coinsBefore + 10000);
}

TEST(CheatsTest, GetChestOpensAWallpaperChestWithoutPaying) {
    DebugWorld world("chest");
    world.ReachWelcome();
    auto chest = world.Game<wallpapers::IChestModel>();
    auto coins = world.Game<resources::IResourcesService>();
    // Coins are granted first so that a charge would show: with an empty purse there might be
    // nothing to take. The balance to compare with is read after the grant.
    world.Panel().Press("GimmeMoney");
    const uint32_t before = coins->Coins().Value();
    int opened = 0;
    auto counting = chest->ChestOpened().Subscribe([&](const std::vector<wallpapers::ChestRewardData>&) { ++opened; });

    world.Panel().Press("GetChest");
    world.RunFrames(2);
    // Exactly one opening is expected, so a press that opened a second chest within the two frames
    // would fail as well.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(coins->Coins().Value(), before) << "nothing paid";
    counting->Dispose();
}

TEST(CheatsTest, TheSaveGoesToTheClipboardAsIndentedJsonOfTheCurrentGame) {
    DebugWorld world("clipboard");
    world.ReachWelcome();
    world.Panel().Press("GimmeMoney");
    world.Panel().Press("CopySavegameToClipboard");

    // The clipboard double records each text set, so this also shows that one press copies once.
    ASSERT_EQ(world.clipboard.Sets().size(), 1u);
    const std::string text = world.clipboard.Sets().back();
    // A line break and two spaces before the key prove the indentation, which parsing the text
    // would not reveal.
    EXPECT_NE(text.find("\n  \"Version\": 4"), std::string::npos) << text.substr(0, 80);
    const auto copied = nlohmann::json::parse(text);
    // The grant was never saved by the test, so the copy has to come from the running game and not
    // from an older file.
    EXPECT_EQ(copied.at("Resources").at("Coins").get<uint32_t>(), world.Game<resources::IResourcesService>()->Coins().Value());
}

TEST(CheatsTest, QuickSaveIsFlushedAndQuickLoadRestoresItFromSceneZero) {
    DebugWorld world("quick_save");
    world.ReachWelcome();
    world.Panel().Press("GimmeMoney");
    // The amount to come back to. From a start of 0 it is 10000; the second grant makes it 20000,
    // and the load must bring it down to 10000 again.
    const uint32_t saved = world.Game<resources::IResourcesService>()->Coins().Value();
    world.Panel().Press("QuickSave");
    // Read from disk with no frame run since the press, so a snapshot still waiting to be written
    // would be missed.
    const auto prefsOnDisk = nlohmann::json::parse(engine::platform::ReadTextFile(world.folder / "prefs.json").value());
    ASSERT_TRUE(prefsOnDisk.dump().find(SavegameCheats::KQuickSaveKey) != std::string::npos)
        << "the snapshot reaches storage at once";

    // Moves the game away from the snapshot; without it, a load that did nothing would pass the
    // balance check.
    world.Panel().Press("GimmeMoney");
    auto old = world.GameContext();
    world.Panel().Press("QuickLoad");
    old.reset();
    world.AwaitNewGameContext(world.GameContext());
    EXPECT_EQ(world.Game<resources::IResourcesService>()->Coins().Value(), saved);
    // The file must agree with the running game, or the next start would bring back the balance
    // from before the load.
    EXPECT_EQ(world.SavedGame().at("Resources").at("Coins").get<uint32_t>(), saved);
    EXPECT_NE(world.Panel().Find("GimmeMoney"), nullptr) << "the rebuilt game context brings its options back";
}

TEST(CheatsTest, QuickLoadWithoutAQuickSaveLogsAndChangesNothing) {
    DebugWorld world("quick_load_nothing");
    world.ReachWelcome();
    world.Panel().Press("GimmeMoney");
    // Pausing writes the save file, so there is one to compare with; resuming lets the game run on
    // for the frames below.
    world.lifecycle.SetPaused(true);
    world.lifecycle.SetPaused(false);
    const std::string fileBefore = engine::platform::ReadTextFile(world.folder / "savegame.json").value();
    // Holding the context keeps it alive, so the later comparison cannot be fooled by a new
    // context at the same address.
    auto context = world.GameContext();
    // Capture starts after the world is up, so the single line expected below is the one from
    // QuickLoad.
    engine::platform::LogCapture log;

    world.Panel().Press("QuickLoad");
    // Gives a wrongly started load thirty frames to show itself before the checks that nothing
    // changed.
    world.RunFrames(30);
    EXPECT_EQ(world.GameContext(), context) << "no return to scene 0";
    EXPECT_EQ(world.CurrentScene(), scenes::SceneIndex::WELCOME);
    EXPECT_EQ(engine::platform::ReadTextFile(world.folder / "savegame.json").value(), fileBefore);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "QuickLoad: there is no QuickSave to load");
}

TEST(CheatsTest, AQuickSaveThatIsNoGameIsNotLoaded) {
    DebugWorld world("quick_load_broken");
    world.ReachWelcome();
    // Cut off in the middle, so it does not parse. It is put straight into the preferences the
    // game itself uses, under the key QuickLoad reads.
    world.prefs.SetString(SavegameCheats::KQuickSaveKey, "{\"Version\":");
    auto context = world.GameContext();
    const uint32_t coins = world.Game<resources::IResourcesService>()->Coins().Value();

    world.Panel().Press("QuickLoad");
    world.RunFrames(30);
    EXPECT_EQ(world.GameContext(), context);
    EXPECT_EQ(world.Game<resources::IResourcesService>()->Coins().Value(), coins);
    // The bad snapshot must be turned down before it takes the place of the save file; no file set
    // aside as broken may appear.
    EXPECT_FALSE(std::filesystem::exists(world.folder / "savegame.json.broken"));
}

TEST(CheatsTest, ResetAsksThenStartsANewGameFromSceneZero) {
    DebugWorld world("reset");
    world.ReachGameplay();
    // Level 2 and 10000 more coins give the reset something to undo; a new game stands at level 1
    // with none.
    world.Panel().Press("NextLevel");
    world.Panel().Press("GimmeMoney");
    auto old = world.GameContext();

    world.Panel().Press("ResetSavegame");
    world.RunFrames(10);
    EXPECT_EQ(world.GameContext(), old) << "nothing happens before the question is answered";
    // Press only raised the question. The reset itself runs in Confirm, and the ten frames before
    // show that it does not start unasked.
    ASSERT_TRUE(world.Panel().PendingQuestion());
    world.Panel().Confirm();
    old.reset();
    world.AwaitNewGameContext(world.GameContext());

    EXPECT_EQ(world.Game<resources::IResourcesService>()->Coins().Value(), 0u);
    EXPECT_EQ(world.Game<level::GameModel>()->CurrentLevel().Value(), 1);
    // The file is checked beside the running model, since a reset kept in memory alone would be
    // lost at the next start.
    EXPECT_EQ(world.SavedGame().at("Progress").at("Level").get<int>(), 1);
    // The reset began in a level but ends at the welcome screen, so the level's options are gone
    // while those of the new game context are back.
    EXPECT_EQ(world.Panel().Find("NextLevel"), nullptr);
    EXPECT_NE(world.Panel().Find("GimmeMoney"), nullptr);

    // The new game plays on.
    ASSERT_TRUE(world.TapWhenShown("WelcomeScreenView/playButton"));
    ASSERT_TRUE(world.TapWhenShown("MapLevelView_1/button"));
    EXPECT_TRUE(world.RunUntil([&] { return world.Panel().Find("NextLevel") != nullptr; }));
}

TEST(CheatsTest, AResetWhileAChestIsOnShowLeavesNoPopupOpen) {
    DebugWorld world("reset_chest");
    world.ReachWelcome();
    // Taken from the application's context, so the same service can be asked before and after the
    // game context is replaced.
    auto popups = world.game->Application().Resolve<popups::IPopupService>();
    world.Panel().Press("GetChest");
    // The popup has to be on screen before the reset, or there would be no open entry for it to
    // leave behind.
    ASSERT_TRUE(world.RunUntil([&] { return world.Find("ReceiveChestPopupView") != nullptr; }));
    ASSERT_TRUE(popups->AnyPopupsOpen().Value());
    auto old = world.GameContext();

    world.Panel().Press("ResetSavegame");
    // The question is pending as soon as Press returns, so it can be answered without running a
    // frame.
    world.Panel().Confirm();
    old.reset();
    world.AwaitNewGameContext(world.GameContext());
    EXPECT_FALSE(popups->AnyPopupsOpen().Value()) << "the registry outlives the game context";
}

TEST(CheatsTest, TheTestNotificationFiresTenSecondsFromNow) {
    DebugWorld world("notification");
    world.ReachWelcome();
    world.Panel().Press("ScheduleTestNotificationIn10Seconds");

    // The interface does not list what was scheduled, so the test asks for the desktop class that
    // does.
    auto centre = std::dynamic_pointer_cast<notifications::DesktopNotificationCentre>(
        world.Game<notifications::ILocalNotificationCentre>());
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(centre->Scheduled().size(), 1u);
    const auto& scheduled = centre->Scheduled()[0];
    EXPECT_EQ(scheduled.Title, "Test Title");
    EXPECT_EQ(scheduled.Text, "Test Content");
    // An exact comparison: it holds because the world's clock is read with no frame run since the
    // press.
    EXPECT_EQ(scheduled.FireTime, world.clock.LocalNow().AddSeconds(10));
}

TEST(CheatsTest, LevelOptionsMoveBetweenLevelsAndWinTheCurrentOne) {
    DebugWorld world("levels");
    world.ReachGameplay();
    auto gameModel = world.Game<level::GameModel>();
    // Counts level starts through the model's own signal, so a level number that changed without
    // starting the level would be noticed.
    int starts = 0;
    auto counting = gameModel->StartLevel().Subscribe([&](engine::rx::Unit) { ++starts; });

    world.Panel().Press("NextLevel");
    world.Panel().Press("NextLevel");
    EXPECT_EQ(gameModel->CurrentLevel().Value(), 3);
    // From level 1, two presses give level 3 and two starts. The step back to 2 comes after this
    // count.
    EXPECT_EQ(starts, 2);
    world.Panel().Press("PreviousLevel");
    EXPECT_EQ(gameModel->CurrentLevel().Value(), 2);
    EXPECT_EQ(world.SavedGame().at("Progress").at("Level").get<int>(), 2);
    counting->Dispose();

    int completed = 0;
    // The broker is not the world's and the handler refers to `completed`, so the test ends this
    // subscription itself.
    auto won = engine::rx::MessageBroker::Default().Receive<hud::LevelCompletedEvent>().Subscribe(
        [&](const hud::LevelCompletedEvent&) { ++completed; });
    // The level has only just started; the win is pressed once the board accepts input.
    ASSERT_TRUE(world.RunUntil([&] { return gameModel->ElementInteractionAllowed().Value(); }));
    world.Panel().Press("WinLevel");
    // The real progress is full as soon as the press returns, while the buffered one that the goal
    // bar shows is given a frame to follow.
    EXPECT_EQ(gameModel->TargetProgress().Value(), gameModel->TargetRequired());
    world.RunFrames(1);
    EXPECT_EQ(gameModel->BufferedTargetProgress().Value(), gameModel->TargetRequired()) << "the goal bar shows it full";
    EXPECT_TRUE(world.RunUntil([&] { return completed == 1; }));
    won->Dispose();
}

TEST(CheatsTest, GiveMeBoostersStocksTenOfEachTypeAndTheFileKeepsThem) {
    DebugWorld world("boosters");
    world.ReachGameplay();
    auto stocks = world.Game<boosters::IBoostersPersistence>();
    // Filled in the order of KBoosterTypes, so before[i] belongs to type i in the loop below.
    std::vector<int> before;
    for (const auto type : boosters::KBoosterTypes) before.push_back(stocks->GetBoosterAmount(type).Value());

    world.Panel().Press("GiveMeBoosters");
    world.lifecycle.SetPaused(true);
    const auto saved = world.SavedGame().at("Inventory").at("Boosters");
    for (std::size_t i = 0; i < boosters::KBoosterTypes.size(); ++i) {
        const auto type = boosters::KBoosterTypes[i];
        EXPECT_EQ(stocks->GetBoosterAmount(type).Value(), before[i] + 10) << static_cast<int>(type);
        // Stands for a type with no record in the file. A stock plus 10 does not come to -1, so a
        // missing record fails the check.
        int inFile = -1;
        for (const auto& record : saved)
            if (record.at("Type").get<int>() == static_cast<int>(type)) inFile = record.at("Amount").get<int>();
        EXPECT_EQ(inFile, before[i] + 10) << saved.dump();
    }
}

TEST(CheatsTest, CompleteUpgradeFillsTheUpgradeOnlyWhereOneIsUnlockedAndMakesUpNoChain) {
    DebugWorld world("upgrade");
    world.ReachGameplay();
    auto upgrades = world.Game<upgrades::IUpgradeModel>();
    // Counts over both presses, the one that must do nothing and the one that fills the upgrade.
    int chains = 0;
    auto counting = engine::rx::MessageBroker::Default().Receive<selection::ElementsCombinedEvent>().Subscribe(
        [&](const selection::ElementsCombinedEvent&) { ++chains; });

    // On the first level no upgrade is unlocked yet, so the press must leave the progress at 0.
    ASSERT_FALSE(upgrades->CurrentUpgradeUnlocked().Value());
    world.Panel().Press("CompleteUpgrade");
    EXPECT_EQ(upgrades->TargetProgress().Value(), 0);

    // Steps up until a level unlocks an upgrade, without naming that level. The bound of 60 ends
    // the loop if none does, and the next line then fails the test.
    for (int i = 0; i < 60 && !upgrades->CurrentUpgradeUnlocked().Value(); ++i) world.Panel().Press("NextLevel");
    ASSERT_TRUE(upgrades->CurrentUpgradeUnlocked().Value());
    world.Panel().Press("CompleteUpgrade");
    EXPECT_EQ(upgrades->TargetProgress().Value(), upgrades->TargetRequired().Value());
    EXPECT_TRUE(upgrades->UpgradeReady().Value());
    EXPECT_EQ(chains, 0) << "quests, statistics and praise hear of no chain";
    counting->Dispose();
}

TEST(CheatsTest, ToggleUiHidesAndShowsTheHudTogether) {
    DebugWorld world("toggle_ui");
    world.ReachGameplay();
    ASSERT_NE(world.Find("HudView/safeArea/mapButton"), nullptr);

    // Find sees drawn nodes only, so null means hidden. The goal bar is looked up by itself
    // because it has to vanish together with the buttons.
    world.Panel().Press("ToggleUi");
    EXPECT_EQ(world.Find("HudView/safeArea/mapButton"), nullptr);
    EXPECT_EQ(world.Find("targetProgressView"), nullptr) << "the goal bar goes too";
    // The second press must bring the HUD back, so the option has to remember which way it last
    // switched.
    world.Panel().Press("ToggleUi");
    EXPECT_NE(world.Find("HudView/safeArea/mapButton"), nullptr);
}

}  // namespace
}  // namespace cheats
