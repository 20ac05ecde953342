// The gameplay scene's start-up and stage on the real contexts: the level's picture
// first, the cover lifted only once the scene is current, then unpause and the
// level start; the board hidden at each level change until the level-start fade;
// the goal banner at level starts outside tutorials.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/platform/log_capture.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/frame/transitions/screen_fading_view.hpp"
#include "game/gameplay/board/board_view.hpp"
#include "game/gameplay/gameplay_scene/background_view.hpp"
#include "game/gameplay/gameplay_scene/level_goal_controller.hpp"
#include "game/gameplay/gameplay_scene/level_goal_view.hpp"
#include "game/gameplay/tutorial/connect_tutorial_type.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"

namespace gameplay_scene::testing {
namespace {

using engine::platform::LogLevel;
using tutorial::ConnectTutorialType;

// The world's frames are fixed steps of 1/60 s.
constexpr int KFramesPerSecond = 60;
// The cast drops any fraction of a frame, so tests that need the slide to be over run two frames
// more than this.
constexpr int KBannerInFrames = static_cast<int>(LevelGoalController::KMoveDuration * KFramesPerSecond);
// The banner's whole run: slide in, hold, slide out, with both slides taking KMoveDuration.
constexpr int KBannerFrames = static_cast<int>(
    (2 * LevelGoalController::KMoveDuration + LevelGoalController::KHoldDuration) * KFramesPerSecond);

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

using LevelsEdit = std::function<void(nlohmann::json&)>;

// Returns a reference into the document, so assigning through it edits the levels in place. The
// index counts from 0 within the first chapter: level 1 is index 0.
nlohmann::json& Level(nlohmann::json& levels, int index) { return levels["chapters"][0]["levels"][index]; }

// The shipped levels with the first two asking for level 5, which a new board
// (levels 1 to 3) never holds, so neither ends by itself while a test watches;
// then changed by `edit`.
std::string Levels(const LevelsEdit& edit) {
    // If the file cannot be opened, parse gets no input and throws, so the test fails here and not
    // later with an empty level list.
    std::ifstream in(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content" / "levels.json");
    auto json = nlohmann::json::parse(in);
    for (int index : {0, 1}) Level(json, index)["targetLevel"] = 5;
    // Runs after the defaults so that a fixture can override them. An empty std::function would
    // throw when called, hence the check.
    if (edit) edit(json);
    return json.dump();
}

// Base for the start-up tests. The levels are fixed when the world is constructed, so a fixture
// that needs other levels passes its edit to this constructor; plain tests use the default, which
// changes nothing more.
class GameplayStartUp : public ::testing::Test {
protected:
    explicit GameplayStartUp(const LevelsEdit& edit = {}) : world(TestName(), Levels(edit)) {
        // The frame counts in this file are worked out from KFramesPerSecond and would cover the
        // wrong time if the loop ran at another rate.
        EXPECT_EQ(world.loop.TargetFrameRate(), KFramesPerSecond);
    }

    // Frames until the scene's start-up has started the level (at most `limit`).
    void RunUntilLevelStarts(int limit = 300) {
        // Compares with the count on entry, so it also works for a second start in the same test.
        // It stops on the very frame of the start, which lets callers see the banner before it has
        // moved.
        const int starts = world.LevelStarts();
        for (int i = 0; i < limit && world.LevelStarts() == starts; ++i) world.RunFrames(1);
        // Fails both when the limit runs out and when one frame starts the level twice.
        ASSERT_EQ(world.LevelStarts(), starts + 1);
    }
    // A new player begins inside this tutorial, which keeps the banner away, so tests that expect
    // the banner call this first.
    void FinishConnectTutorial() { world.Tutorial().ConnectTutorial().SetValue(ConnectTutorialType::Finished); }

    bool Paused() const { return world.game->Resolve<pausing::IPauseService>()->Paused().Value(); }
    bool Covered() const { return world.application->Resolve<transitions::ScreenFadingView>()->Visible(); }
    BackgroundView& Background() const { return *world.scene->Resolve<BackgroundView>(); }
    board::BoardView& Board() const { return *world.scene->Resolve<board::BoardView>(); }
    // The banner once the pool has made it, else null.
    LevelGoalView* Banner() const {
        // Looked up under the views root, not in the scene, so it can be asked for when the scene
        // is unloaded.
        auto* node = world.viewsRoot->Find("LevelGoalViewPool/LevelGoalView");
        return node ? node->GetComponent<LevelGoalView>() : nullptr;
    }
    // False both before the banner is first made and while it sits inactive in the pool.
    bool BannerShown() const { return Banner() && Banner()->GetNode().ActiveInHierarchy(); }
    // Needs an existing banner: check BannerShown first, since Banner() may be null.
    float BannerY() const { return Banner()->ContentTransform().anchoredPosition.y; }
    // Half the reference canvas's height plus the banner's: just above the top edge.
    float BannerHiddenY() const {
        // The banner rests at y = 0. With a canvas 1920 high and a banner of, say, 200, the hidden
        // position is 960 + 200 = 1160.
        return Banner()->CanvasRect().Rect().height / 2 + Banner()->ContentTransform().Size().y;
    }

    GameplayWorld world;
};

TEST_F(GameplayStartUp, LevelStartsOnlyOnceThePictureIsShownAndTheSceneIsCurrent) {
    world.sceneLoading->current.SetValue(scenes::SceneIndex::MAP);  // the map's load has not completed yet
    // Both flags begin at the opposite of what is expected, so the test also fails if the
    // subscription never runs.
    bool pausedAtStart = true;
    bool pictureAtStart = false;
    // Subscribed before the scene loads so that the first start is not missed. The state is
    // sampled inside the signal, because checks made after the frame could not tell which came
    // first, unpausing or starting.
    world.game->Resolve<lifetime::IDisposer>()->Add(world.Game().StartLevel().Subscribe([&](engine::rx::Unit) {
        pausedAtStart = Paused();
        pictureAtStart = Background().BackgroundSprite().IsValid();
    }));

    world.LoadScene();
    // Stops on the first frame that has a scene, while its picture is still loading.
    for (int i = 0; i < 100 && !world.scene; ++i) world.RunFrames(1);
    ASSERT_TRUE(world.scene);
    // Built, with the picture still loading: the cover stays and nothing starts.
    EXPECT_FALSE(Background().BackgroundSprite().IsValid());
    EXPECT_TRUE(Covered());

    // One second is enough for the picture to arrive, yet the cover, the pause and the hidden
    // board must hold, because the current scene is still the map.
    world.RunFrames(60);
    EXPECT_EQ(Background().BackgroundSprite().name, "background/level/1");
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(world.LevelStarts(), 0);
    EXPECT_FALSE(Board().GetNode().ActiveSelf());

    world.sceneLoading->current.SetValue(scenes::SceneIndex::GAMEPLAY);
    RunUntilLevelStarts();
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(pausedAtStart);
    EXPECT_TRUE(pictureAtStart);
    // Two more seconds show that the start-up does not fire the level start again.
    world.RunFrames(120);
    EXPECT_EQ(world.LevelStarts(), 1);
}

TEST_F(GameplayStartUp, APopupOpenedUnderTheCoverKeepsTheGamePausedUntilItHasClosed) {
    FinishConnectTutorial();
    auto& popups = *world.application->Resolve<popups::IPopupService>();
    // The type serves only as an identifier; the open and close signals must carry the same one.
    const std::type_index popup = typeid(GameplayStartUp);
    world.LoadScene();
    for (int i = 0; i < 100 && !world.scene; ++i) world.RunFrames(1);
    ASSERT_TRUE(world.scene);
    popups.PopupOpen().OnNext(popup);  // as the offline spins do, a frame after the scene starts
    RunUntilLevelStarts();
    // Long enough for a banner's whole run, so a banner that ignored the pause would have moved or
    // gone by now.
    world.RunFrames(KBannerFrames);
    EXPECT_TRUE(Paused()) << "never unpaused under an open popup, neither by the start-up nor by the HUD's fade";
    ASSERT_TRUE(BannerShown());
    EXPECT_FLOAT_EQ(BannerY(), BannerHiddenY()) << "the banner waits with the game";

    popups.PopupClosed().OnNext(popup);
    // Checked with no frame in between: closing the popup unpauses within the signal itself.
    EXPECT_FALSE(Paused()) << "and never left paused once it has gone";
    world.RunFrames(KBannerInFrames + 2);
    EXPECT_NEAR(BannerY(), 0, 0.5f);
}

// Points level 1 at a picture id that the assets do not contain, so loading it fails.
class GameplayStartUpWithoutPicture : public GameplayStartUp {
protected:
    GameplayStartUpWithoutPicture()
        : GameplayStartUp([](nlohmann::json& levels) { Level(levels, 0)["background"] = "background/level/99"; }) {}
};

TEST_F(GameplayStartUpWithoutPicture, LevelStillStartsAndTheFailureIsLoggedOnce) {
    // Created before the level starts so that it catches errors logged during start-up.
    engine::platform::LogCapture log;
    world.StartLevel();
    EXPECT_EQ(world.LevelStarts(), 1);
    EXPECT_FALSE(Background().BackgroundSprite().IsValid());
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(world.Game().ElementInteractionAllowed().Value());
    int errors = 0;
    for (const auto& line : log.Lines()) {
        // Lines of other levels are ignored; only errors are counted and compared.
        if (line.level != LogLevel::Error) continue;
        ++errors;
        EXPECT_EQ(line.text, "Unknown asset id \"background/level/99\"");
    }
    EXPECT_EQ(errors, 1);
}

TEST_F(GameplayStartUp, BoardIsHiddenAtEachLevelChangeUntilTheLevelStartFade) {
    world.StartLevel();
    EXPECT_FLOAT_EQ(Board().Alpha(), 1.0f);
    EXPECT_TRUE(Board().GetNode().ActiveSelf());

    world.Game().SwitchToNextLevel();
    // No frame has run since the switch, so the board must be hidden at once, not faded out.
    EXPECT_FLOAT_EQ(Board().Alpha(), 0.0f);
    EXPECT_FALSE(Board().GetNode().ActiveSelf());
    // Half a second passes without a level start, to show that time alone does not bring the board
    // back.
    world.RunFrames(30);
    EXPECT_FALSE(Board().GetNode().ActiveSelf());

    world.Game().StartLevel().OnNext({});
    world.Settle();
    EXPECT_FLOAT_EQ(Board().Alpha(), 1.0f);
    EXPECT_TRUE(Board().GetNode().ActiveSelf());
}

TEST_F(GameplayStartUp, NoBannerWhileATutorialIsActiveAndOneAtLaterStarts) {
    ASSERT_TRUE(world.Tutorial().AnyTutorialActive().Value());  // a new player's first level
    world.StartLevel();
    EXPECT_FALSE(BannerShown());

    FinishConnectTutorial();
    // Sends the start signal again in the running scene. The banner must appear during this call,
    // still at its hidden position because no frame has moved it.
    world.Game().StartLevel().OnNext({});
    EXPECT_TRUE(BannerShown());
    EXPECT_FLOAT_EQ(BannerY(), BannerHiddenY());
}

TEST_F(GameplayStartUp, BannerSlidesInHoldsAndLeavesOnScaledTime) {
    FinishConnectTutorial();
    // Loaded by hand instead of through StartLevel, to catch the banner on its first frame.
    world.LoadScene();
    RunUntilLevelStarts();
    ASSERT_TRUE(BannerShown());
    const float hidden = BannerHiddenY();
    // Pins the reference height to 1920; BannerHiddenY alone would accept whatever height the
    // canvas has.
    EXPECT_FLOAT_EQ(hidden, 1920.0f / 2 + Banner()->ContentTransform().Size().y);
    EXPECT_FLOAT_EQ(BannerY(), hidden);

    world.RunFrames(KBannerInFrames + 2);
    EXPECT_NEAR(BannerY(), 0, 0.5f);
    // Paused, it waits where it is.
    world.game->Resolve<pausing::IPauseService>()->Pause();
    // A full run's worth of frames passes under the pause; on unscaled time the banner would have
    // left.
    world.RunFrames(KBannerFrames);
    EXPECT_TRUE(BannerShown());
    EXPECT_NEAR(BannerY(), 0, 0.5f);
    world.game->Resolve<pausing::IPauseService>()->Unpause();

    // What remains is the hold and the slide out. The two extra frames run before the pause make
    // sure the end is passed.
    world.RunFrames(KBannerFrames - KBannerInFrames);
    EXPECT_FALSE(BannerShown());
    EXPECT_FLOAT_EQ(BannerY(), hidden);
}

TEST_F(GameplayStartUp, SecondStartWhileTheBannerMovesCompletesTheOldOneAndStartsAgain) {
    FinishConnectTutorial();
    world.StartLevel();
    // Stops the first banner during its hold, one slide's length after it arrived.
    world.RunFrames(KBannerInFrames * 2);
    ASSERT_TRUE(BannerShown());
    auto* first = Banner();

    world.Game().StartLevel().OnNext({});
    EXPECT_EQ(Banner(), first);  // one banner, reused
    EXPECT_TRUE(BannerShown());
    EXPECT_FLOAT_EQ(BannerY(), BannerHiddenY());

    // Past the end the first banner would have had: the new one still holds.
    world.RunFrames(KBannerFrames - 2 * KBannerInFrames);
    EXPECT_TRUE(BannerShown());
    EXPECT_NEAR(BannerY(), 0, 0.5f);
    world.RunFrames(2 * KBannerInFrames + 2);
    EXPECT_FALSE(BannerShown());
}

// Gives the two levels different amounts and target levels, so a banner still showing the previous
// goal is noticed. Level 1 keeps the target level 5 set in Levels.
class GameplayStartUpWithTwelveToCollect : public GameplayStartUp {
protected:
    GameplayStartUpWithTwelveToCollect()
        : GameplayStartUp([](nlohmann::json& levels) {
              Level(levels, 0)["targetAmount"] = 12;
              Level(levels, 1)["targetAmount"] = 7;
              Level(levels, 1)["targetLevel"] = 6;
          }) {}
};

TEST_F(GameplayStartUpWithTwelveToCollect, BannerShowsTheStartedLevelsGoal) {
    FinishConnectTutorial();
    world.StartLevel();
    ASSERT_TRUE(BannerShown());
    EXPECT_EQ(Banner()->GoalText(), "Collect 12 Elements");
    EXPECT_EQ(Banner()->GoalIcon().name, "element/5");

    world.Game().SwitchToNextLevel();
    // The text and icon are set during the start signal, so they are checked without running a
    // frame.
    world.Game().StartLevel().OnNext({});
    EXPECT_EQ(Banner()->GoalText(), "Collect 7 Elements");
    EXPECT_EQ(Banner()->GoalIcon().name, "element/6");
}

TEST_F(GameplayStartUp, BackFromTheAlbumAfterAWonLevelStartsTheNextLevelAfresh) {
    FinishConnectTutorial();
    world.StartLevel();
    // Moves on before leaving, so the reloaded scene has to come up with level 2 and its picture.
    world.Game().SwitchToNextLevel();

    // To the album: the gameplay scene goes, and its banner back to the pool.
    world.sceneLoading->current.SetValue(scenes::SceneIndex::COLLECTION);
    world.sceneManager.UnloadSceneAsync(4);
    // Unloading is asynchronous and needs frames to finish before the scene can be loaded again.
    world.RunFrames(2);
    ASSERT_FALSE(world.sceneManager.IsLoaded(4));
    EXPECT_FALSE(BannerShown());

    world.LoadScene();
    // The album is still the current scene, so the reloaded scene may finish loading but must not
    // start the level; the count stays at the 1 from before.
    world.RunFrames(60);
    EXPECT_EQ(world.LevelStarts(), 1);
    world.sceneLoading->current.SetValue(scenes::SceneIndex::GAMEPLAY);
    RunUntilLevelStarts();
    world.Settle();
    EXPECT_EQ(Background().BackgroundSprite().name, "background/level/2");
    EXPECT_TRUE(BannerShown());
    // This fixture leaves the second level's amount as shipped, so the expected text is built from
    // the game's own value.
    EXPECT_EQ(Banner()->GoalText(), "Collect " + std::to_string(world.Game().TargetRequired()) + " Elements");
    EXPECT_FLOAT_EQ(Board().Alpha(), 1.0f);
    world.RunFrames(KBannerFrames);
    EXPECT_EQ(world.LevelStarts(), 2);
}

}  // namespace
}  // namespace gameplay_scene::testing
