// The level-won panel in the running gameplay scene: a full goal opens it, and its
// Next button, tapped through the pointer router by node name, pays, advances and
// starts the next level.
#include <gtest/gtest.h>

#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/progression/level_won/win_level_view.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"

namespace gameplay_scene::testing {
namespace {

TEST(LevelWonScenarioTest, AFullGoalOpensThePanelWhoseNextButtonStartsTheNextLevel) {
    GameplayWorld world("level_won_scenario");
    world.StartLevel();
    const int starts = world.LevelStarts();
    auto& game = world.Game();
    const int required = game.TargetRequired();
    game.UpdateTargetProgress(required);
    game.BufferedTargetProgress().Debuffer(required);
    // The HUD's win after 0.5 s, then the picture, 1 s of wait and the 1 s slide.
    world.RunFrames(60 * 3);
    auto view = world.application->Resolve<level_won::WinLevelView>();
    ASSERT_TRUE(view->Visible());
    EXPECT_EQ(game.CurrentLevel().Value(), 1) << "nothing is paid before Next";

    EXPECT_EQ(world.Play("0 tap WinLevelView/levelRewardView/nextButton\n"), 0);
    EXPECT_EQ(game.CurrentLevel().Value(), 2);
    EXPECT_EQ(world.game->Resolve<resources::IResourcesService>()->Coins().Value(), 250u);
    for (int frame = 0; frame < 60 * 8 && world.LevelStarts() == starts; ++frame) world.RunFrames(1);
    EXPECT_EQ(world.LevelStarts(), starts + 1);
    EXPECT_FALSE(view->Visible()) << "the panel is gone when the next level starts";
    EXPECT_EQ(game.CurrentLevel().Value(), 2);
}

// Level after level, each paying its coins as particles flying to the panel's
// counter: the game context's scope, which lives for the whole session, holds as
// many entries after the last level as after the first.
TEST(LevelWonScenarioTest, ALongSessionLeavesTheGameContextsScopeAsItWas) {
    GameplayWorld world("long_session");
    world.StartLevel();
    auto& game = world.Game();
    auto& scope = *world.game->Resolve<lifetime::Disposer>();
    auto winLevel = [&] {
        const int starts = world.LevelStarts();
        const int required = game.TargetRequired() - game.TargetProgress().Value();
        game.UpdateTargetProgress(required);
        game.BufferedTargetProgress().Debuffer(required);
        world.RunFrames(60 * 3);
        ASSERT_EQ(world.Play("0 tap WinLevelView/levelRewardView/nextButton\n"), 0);
        for (int frame = 0; frame < 60 * 8 && world.LevelStarts() == starts; ++frame) world.RunFrames(1);
        ASSERT_EQ(world.LevelStarts(), starts + 1);
        world.Settle();
    };
    winLevel();
    const size_t afterFirst = scope.Count();
    for (int level = 2; level <= 6; ++level) winLevel();
    EXPECT_EQ(game.CurrentLevel().Value(), 7);
    EXPECT_EQ(scope.Count(), afterFirst);
}

}  // namespace
}  // namespace gameplay_scene::testing
