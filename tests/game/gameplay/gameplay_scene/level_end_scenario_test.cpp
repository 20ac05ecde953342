// The first level played to its end on the real gameplay scene: the tutorial's five
// in a row makes the level's goal element, which flies to the goal badge; the win
// follows once the badge shows it. A level left while its goal is still flying is
// won on return.
#include <gtest/gtest.h>

#include "engine/rx/message_broker.hpp"
#include "game/gameplay/core/level_completed_event.hpp"
#include "game/gameplay/hud/gameplay_hud_view.hpp"
#include "game/gameplay/particles/target_particles_config.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"
#include "tests/support/shipped_levels.hpp"

namespace gameplay_scene::testing {
namespace {

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

constexpr const char* KFiveInARow =
    "0 down ElementView_0_0/elementSprite\n"
    "1 move ElementView_1_0/elementSprite\n"
    "2 move ElementView_2_0/elementSprite\n"
    "3 move ElementView_3_0/elementSprite\n"
    "4 move ElementView_4_0/elementSprite\n"
    "5 up ElementView_4_0/elementSprite\n";

class LevelEndScenario : public ::testing::Test {
protected:
    LevelEndScenario() {
        _wins = engine::rx::MessageBroker::Default().Receive<hud::LevelCompletedEvent>().Subscribe(
            [this](const hud::LevelCompletedEvent&) { ++levelsCompleted; });
    }
    ~LevelEndScenario() override { _wins->Dispose(); }

    hud::GameplayHudView& Hud() const { return *world.scene->Resolve<hud::GameplayHudView>(); }
    std::string GoalText() const { return Hud().TargetProgressView().GetParts().targetText->GetText(); }
    int HeldBack() const { return world.Game().BufferedTargetProgress().BufferedAmount(); }
    // Frames until `done` holds, at most `limit`.
    template <class F>
    void RunUntil(F done, int limit = 300) {
        for (int frames = 0; frames < limit && !done(); ++frames) world.RunFrames(1);
    }

    GameplayWorld world{TestName(), test_support::FirstLevelWonByOneTarget()};
    int levelsCompleted = 0;

private:
    engine::rx::Disposable _wins;
};

TEST_F(LevelEndScenario, TheGoalFliesToTheBadgeAndTheWinFollowsHalfASecondAfterItShows) {
    world.StartLevel();
    EXPECT_EQ(GoalText(), "0/1");
    int64_t shownFull = -1;
    int64_t won = -1;
    auto frame = [this] { return world.loop.Time().FrameCount(); };
    auto shown = world.Game().BufferedTargetProgress().Subscribe([&](int value) {
        if (value == 1) shownFull = frame();
    });
    auto completed = engine::rx::MessageBroker::Default().Receive<hud::LevelCompletedEvent>().Subscribe(
        [&](const hud::LevelCompletedEvent&) { won = frame(); });

    // The play settles through the win, which holds the board as an animation.
    EXPECT_EQ(world.Play(KFiveInARow), 0);
    EXPECT_EQ(world.Game().TargetProgress().Value(), 1) << "the merged element is the goal";
    EXPECT_EQ(HeldBack(), 0) << "the picture landed";
    EXPECT_EQ(GoalText(), "1/1");
    EXPECT_TRUE(Hud().TargetProgressView().GetParts().targetRays.ActiveSelf());
    ASSERT_EQ(levelsCompleted, 1);
    ASSERT_GE(shownFull, 0);
    EXPECT_NEAR(static_cast<double>(won - shownFull), 30, 1) << "0.5 s after the badge shows the goal full";
    EXPECT_FLOAT_EQ(world.Board().BoardAlpha().Value(), 0.0f);
    EXPECT_FLOAT_EQ(Hud().HudCanvasGroup().alpha, 0.0f);
    world.RunFrames(120);
    EXPECT_EQ(levelsCompleted, 1) << "once";
    shown->Dispose();
    completed->Dispose();
}

TEST_F(LevelEndScenario, ALevelLeftWhileItsGoalFliesIsWonOnReturn) {
    // Slow pictures, so the scene can be left while one flies.
    auto& particles = *world.game->Resolve<particles::TargetParticlesConfig>();
    particles._minTime = particles._maxTime = 5;
    world.StartLevel();
    world.Play(KFiveInARow);
    ASSERT_EQ(HeldBack(), 1) << "still flying";

    world.sceneLoading->current.SetValue(scenes::SceneIndex::MAP);
    world.sceneManager.UnloadSceneAsync(4);
    world.RunFrames(2);
    ASSERT_FALSE(world.sceneManager.IsLoaded(4));
    EXPECT_EQ(HeldBack(), 0) << "released with the scene";
    world.RunFrames(360);  // the picture lands on nothing
    EXPECT_EQ(world.Game().BufferedTargetProgress().Value(), 1);
    EXPECT_EQ(levelsCompleted, 0);

    const int starts = world.LevelStarts();
    world.LoadScene();
    world.sceneLoading->current.SetValue(scenes::SceneIndex::GAMEPLAY);
    RunUntil([&] { return world.LevelStarts() > starts; });
    ASSERT_EQ(world.LevelStarts(), starts + 1);
    EXPECT_EQ(GoalText(), "1/1");
    RunUntil([this] { return levelsCompleted > 0; }, 120);
    EXPECT_EQ(levelsCompleted, 1) << "won at the end of the level-start fade, 0.5 s on";
}

}  // namespace
}  // namespace gameplay_scene::testing
