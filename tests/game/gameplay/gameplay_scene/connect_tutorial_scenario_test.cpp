// The first level's connect tutorial played with the pointer on the real gameplay
// scene: five in a row, then the diagonal, with the board, the tutorial state and
// the save file checked after each step.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/draw_list.hpp"
#include "engine/ui/line_renderer.hpp"
#include "game/gameplay/board/board_view.hpp"
#include "game/gameplay/tutorial/connect_tutorial_type.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"
#include "tests/support/shipped_levels.hpp"

namespace gameplay_scene::testing {
namespace {

using tutorial::ConnectTutorialType;
using Rows = std::vector<std::vector<int>>;

// The shipped levels with level 1 asking for level 4: a level-3 goal would collect
// the tutorial's own elements, and the board's cells checked here would change.
std::string TutorialLevels() {
    return test_support::ShippedLevelsJson([](nlohmann::json& levels) {
        levels["chapters"][0]["levels"][0]["targetLevel"] = 4;
    });
}

// GoogleTest returns a null current_test_info() outside a running test, so call this only from a
// test or its fixture, which is built while the test is current.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Builds a pointer script with one event per frame: press on the first cell, move over each
// further cell, release over the last one. For {0,0}, {1,0} the lines are "0 down
// ElementView_0_0/elementSprite", "1 move ElementView_1_0/elementSprite" and "2 up
// ElementView_1_0/elementSprite". The list must not be empty, because front() and back() are read
// without a check.
std::string Chain(const std::vector<std::pair<int, int>>& cells) {
    auto node = [](std::pair<int, int> cell) {
        return "ElementView_" + std::to_string(cell.first) + "_" + std::to_string(cell.second) + "/elementSprite";
    };
    std::string script = "0 down " + node(cells.front()) + "\n";
    for (size_t i = 1; i < cells.size(); ++i) script += std::to_string(i) + " move " + node(cells[i]) + "\n";
    script += std::to_string(cells.size()) + " up " + node(cells.back()) + "\n";
    return script;
}

class ConnectTutorialScenario : public ::testing::Test {
protected:
    // Built afresh for each test, with no level started yet, so a test can still change the
    // tutorial state before it calls StartLevel.
    GameplayWorld world{TestName(), TutorialLevels()};

    // Every model on the board has one visible view on its cell, named after it,
    // and nothing else is shown.
    void ExpectViewsMatchBoard() {
        // The view comes from the scene's own context, so this helper can be called only after the
        // level has started.
        const auto& boardView = *world.scene->Resolve<board::BoardView>();
        int models = 0;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                // Elements() is indexed column first, [x][y] with y = 0 at the bottom, whereas
                // BoardRows() gives rows from the top, so cell (4, 0) is rows[4][4].
                const auto& model = world.Board().Elements()[x][y];
                if (!model) continue;
                ++models;
                auto* view = world.ViewPool().GetElementView(model);
                // A failed ASSERT leaves only this helper, not the calling test; it is here to
                // keep the lines below from using a null view.
                ASSERT_NE(view, nullptr) << x << "," << y;
                EXPECT_EQ(view->GetNode().Name(), "ElementView_" + std::to_string(x) + "_" + std::to_string(y));
                EXPECT_TRUE(view->GetNode().ActiveInHierarchy());
                EXPECT_FALSE(view->LineVisible());
                const auto centre = boardView.CellCenter({x, y});
                EXPECT_NEAR(view->Position().x, centre.x, 1e-3f);
                EXPECT_NEAR(view->Position().y, centre.y, 1e-3f);
                // Lower rows get the higher order: y = 0 sorts at 0 and y = 4 at -4.
                EXPECT_EQ(view->SortingOrder(), -y);
                EXPECT_FLOAT_EQ(view->Alpha(), 1.0f);
            }
        }
        // Each model was found to have a view above, so equal totals mean that the pool holds no
        // view left over from a merged element.
        EXPECT_EQ(world.ViewPool().ViewCount(), static_cast<size_t>(models));
        auto* group = world.SceneRoot().Find("Elements");
        ASSERT_NE(group, nullptr);
        int active = 0;
        // Only active children count, so a node that stays in the group but is switched off does
        // not fail the check.
        for (const auto& child : group->Children()) active += child->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, models);
    }
};

TEST_F(ConnectTutorialScenario, FiveInARowThenTheDiagonal) {
    world.StartLevel();
    const Rows start{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}};
    EXPECT_EQ(world.BoardRows(), start);
    EXPECT_EQ(world.SavedBoardRows(), start);
    EXPECT_EQ(world.Tutorial().ConnectTutorial().Value(), ConnectTutorialType::ConnectHorizontal);
    EXPECT_TRUE(world.Game().ElementInteractionAllowed().Value());
    ExpectViewsMatchBoard();

    // Step 1: the bottom row from left to right; the merged level 3 stays at (4, 0)
    // and the board builds the diagonal around it.
    EXPECT_EQ(world.Play(Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})), 0);
    // One entry per selected cell, holding the chain's length at that moment.
    EXPECT_EQ(world.audio->selectCounts, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(world.vibration->vibrations, 5);
    EXPECT_EQ(world.audio->Count("combine"), 1);
    EXPECT_GE(world.audio->Count("evolve"), 1);
    // The top row comes first. The level-1 cells form the V that step 2 connects, (0, 1), (1, 1),
    // (2, 0), (3, 1), (4, 1), while (2, 1) holds a 3.
    const Rows diagonal{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 3, 1, 1}, {3, 2, 1, 2, 3}};
    EXPECT_EQ(world.BoardRows(), diagonal);
    EXPECT_EQ(world.SavedBoardRows(), diagonal);
    EXPECT_EQ(world.Tutorial().ConnectTutorial().Value(), ConnectTutorialType::ConnectDiagonal);
    EXPECT_EQ(world.SavedConnectTutorial(), static_cast<int>(ConnectTutorialType::ConnectDiagonal));
    ExpectViewsMatchBoard();

    // Step 2: the V through (2, 0); the tutorial ends and the board refills.
    EXPECT_EQ(world.Play(Chain({{0, 1}, {1, 1}, {2, 0}, {3, 1}, {4, 1}})), 0);
    EXPECT_EQ(world.Tutorial().ConnectTutorial().Value(), ConnectTutorialType::Finished);
    EXPECT_EQ(world.SavedConnectTutorial(), static_cast<int>(ConnectTutorialType::Finished));
    const Rows rows = world.BoardRows();
    // The bottom row was 3, 2, 1, 2, 3. Step 2 used up the 1 at (2, 0), and the 3 that stood above
    // it at (2, 1) now fills that cell.
    EXPECT_EQ(rows[4], (std::vector<int>{3, 2, 3, 2, 3}));
    // The chain ended at (4, 1), which is rows[3][4], so the merged level 3 stays there.
    EXPECT_EQ(rows[3][4], 3);
    // The refilled cells are not pinned to exact levels, only to the range 1 to 3, which also
    // rules out a cell left at 0.
    for (const auto& row : rows)
        for (int level : row) EXPECT_TRUE(level >= 1 && level <= 3) << level;
    EXPECT_EQ(world.SavedBoardRows(), rows);
    ExpectViewsMatchBoard();
}

TEST_F(ConnectTutorialScenario, TheLongestChainMergedReachesTheSaveFile) {
    world.StartLevel();
    EXPECT_EQ(world.Play(Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})), 0);
    // The save is read only after the app-pause signal, with no frame run in between.
    world.appPaused.OnNext(true);
    EXPECT_EQ(world.SavedLongestConnect(), 5);
}

// A feature tutorial that an earlier session saved in progress, and whose screen is
// not in the game, leaves the board to the player.
TEST_F(ConnectTutorialScenario, ASavedFeatureTutorialWithoutItsScreenLeavesTheBoardPlayable) {
    // Set before StartLevel so that the scene starts up with this tutorial already in progress.
    world.Tutorial().UpgradeTutorial().SetValue(tutorial::TutorialProgressType::InProgress);
    world.StartLevel();
    EXPECT_EQ(world.Play(Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})), 0);
    EXPECT_EQ(world.audio->Count("combine"), 1);
    EXPECT_EQ(world.Tutorial().ConnectTutorial().Value(), ConnectTutorialType::ConnectDiagonal);
}

// Four of the row's five cells are connected and released: no merge happens, and the tutorial
// stays at its first step.
TEST_F(ConnectTutorialScenario, ShortChainDuringTheTutorialIsDroppedAndTheBoardStays) {
    world.StartLevel();
    EXPECT_EQ(world.Play(Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}})), 0);
    EXPECT_EQ(world.BoardRows().back(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(world.audio->Count("combine"), 0);
    EXPECT_EQ(world.Tutorial().ConnectTutorial().Value(), ConnectTutorialType::ConnectHorizontal);
    // Releasing a dropped chain must also clear the selection on its elements, or they would stay
    // marked with no chain behind them.
    for (const auto& column : world.Board().Elements()) {
        for (const auto& element : column) {
            if (element) {
                EXPECT_EQ(element->Selected().Value(), selection::ElementSelectionType::None);
            }
        }
    }
    ExpectViewsMatchBoard();
}

// Feeds the script frame by frame instead of through Play, because the links have to be checked in
// the middle of the drag. The script has no "up" line, so the chain is still held when the test
// ends.
TEST_F(ConnectTutorialScenario, DraggingBackShortensTheChainAndItsLinks) {
    world.StartLevel();
    const std::string script =
        "0 down ElementView_0_0/elementSprite\n"
        "1 move ElementView_1_0/elementSprite\n"
        "2 move ElementView_2_0/elementSprite\n"
        "3 move ElementView_1_0/elementSprite\n";
    auto parsed = engine::input::InputScript::Parse(script);
    engine::input::InputScriptPlayer player(parsed, world.router, world.appEvents, [this] { return world.Roots(); });
    // Each event gets a frame of its own, so the game handles one pointer position before the next
    // arrives.
    for (int frame = 0; frame <= 2; ++frame) {
        player.InjectFrame(frame);
        world.RunFrames(1);
    }
    const auto& elements = world.Board().Elements();
    auto view = [&](int x) { return world.ViewPool().GetElementView(elements[x][0]); };
    // A link is drawn by the later of the two elements it joins, so the first element of the chain
    // has none.
    EXPECT_FALSE(view(0)->LineVisible());
    EXPECT_TRUE(view(1)->LineVisible());
    EXPECT_TRUE(view(2)->LineVisible());
    const auto& boardView = *world.scene->Resolve<board::BoardView>();
    // The line runs from the element's own cell to the previous one in the chain, here from (2, 0)
    // to (1, 0).
    const auto& line = view(2)->GetParts().lineRenderer->positions;
    ASSERT_EQ(line.size(), 2u);
    EXPECT_NEAR(line[0].x, boardView.CellCenter({2, 0}).x, 1e-4f);
    EXPECT_NEAR(line[1].x, boardView.CellCenter({1, 0}).x, 1e-4f);

    // Moving back onto the previous cell drops the last element, (2, 0), with its link; (1, 0)
    // keeps its link to (0, 0).
    player.InjectFrame(3);
    world.RunFrames(1);
    EXPECT_FALSE(view(2)->LineVisible());
    EXPECT_TRUE(view(1)->LineVisible());
    EXPECT_EQ(elements[2][0]->Selected().Value(), selection::ElementSelectionType::None);
    // Stepping back reports the new length too: 1, 2, 3, then 2 again. It also vibrates, which
    // makes four in all.
    EXPECT_EQ(world.audio->selectCounts, (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(world.vibration->vibrations, 4);
}

}  // namespace
}  // namespace gameplay_scene::testing
