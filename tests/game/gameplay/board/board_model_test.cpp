/*
 * Checks how the board settles, on a fixture that loads a grid of levels and whose EndAnimation
 * sets off one pass. A pass first collects elements at the target level and stops there if it
 * found some. Otherwise the columns fall, the holes are filled, and the board is saved and
 * announced. The tests read the outcome from the grid, the last move of an element, the recorded
 * saves and the update count. Grids are written top row first, while cells are (x, y) with y 0 at
 * the bottom.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/gameplay/core/element_level_updated_event.hpp"
#include "tests/game/gameplay/board/board_test_support.hpp"

namespace {

using board::CellCoord;
using board_test::BoardFixture;
using board_test::LastMove;
using board_test::Rows;
using elements::ElementMoveAnimationData;
using tutorial::ConnectTutorialType;

// A grid of holes, used as a start where a refill has to draw all 25 cells and as the record
// expected once nothing is left.
const Rows KEmpty{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};

// The 9 ends the first written row, so it lands in cell (4, 4), and the 1 opens the last written
// row, so it lands in (0, 0). A loaded element carries the empty move, so loading does not count
// as a fall.
TEST(BoardModelTest, LoadsTheRecordWithRowZeroAtTheBottom) {
    BoardFixture f({{0, 0, 0, 0, 9}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 2, 0, 0, 0}});
    EXPECT_EQ(f.LevelAt(0, 0), 1);
    EXPECT_EQ(f.LevelAt(1, 0), 2);
    EXPECT_EQ(f.LevelAt(4, 4), 9);
    EXPECT_EQ(f.At(4, 4)->Position().Value(), (CellCoord{4, 4}));
    EXPECT_EQ(LastMove(*f.At(4, 4)), ElementMoveAnimationData::Empty());
}

// The record is 7 by 7 here; the two extra rows and the two extra entries of a row are dropped,
// and a plain 5 by 5 grid remains.
TEST(BoardModelTest, LoaderIgnoresRowsAndEntriesBeyondTheGrid) {
    Rows oversized(7, std::vector<int>(7, 2));
    BoardFixture f(oversized);
    EXPECT_EQ(f.Levels(), Rows(5, std::vector<int>(5, 2)));
}

TEST(BoardModelTest, GravityCompactsEachColumnInOrderAndRefillsFromStackedStartCells) {
    // Column 0 holds 1, 2, 3 at rows 0, 2 and 4; column 2 a single element at the top.
    BoardFixture f({{3, 4, 5, 4, 4}, {0, 4, 0, 4, 4}, {2, 4, 0, 4, 4}, {0, 4, 0, 4, 4}, {1, 4, 0, 4, 4}});
    // The pointers are kept so that the checks can tell a moved element from a new one of the same
    // level.
    auto second = f.At(0, 2);
    auto third = f.At(0, 4);
    auto top = f.At(2, 4);
    f.EndAnimation();

    EXPECT_EQ(f.LevelAt(0, 0), 1);
    EXPECT_EQ(f.At(0, 1), second);
    EXPECT_EQ(f.At(0, 2), third);
    EXPECT_EQ(LastMove(*second), ElementMoveAnimationData::Drop({0, 2}, {0, 1}));
    EXPECT_EQ(LastMove(*third), ElementMoveAnimationData::Drop({0, 4}, {0, 2}));
    EXPECT_EQ(f.At(2, 0), top);
    EXPECT_EQ(LastMove(*top), ElementMoveAnimationData::Drop({2, 4}, {2, 0}));
    // The holes left at the top fall in from rows 5, 6, ... in bottom-to-top order.
    EXPECT_EQ(LastMove(*f.At(0, 3)), ElementMoveAnimationData::Drop({0, 5}, {0, 3}));
    // Column 0 keeps three elements, so its holes are rows 3 and 4, and the start cells are
    // counted from row 5 just above the grid: 5 for the lower hole, 6 for the upper.
    EXPECT_EQ(LastMove(*f.At(0, 4)), ElementMoveAnimationData::Drop({0, 6}, {0, 4}));
    // Column 2 keeps one element, so rows 1 to 4 are new and start at rows 5 to 8, which is 4 + y.
    for (int y = 1; y < 5; ++y) EXPECT_EQ(LastMove(*f.At(2, y)), ElementMoveAnimationData::Drop({2, 4 + y}, {2, y}));
    // Untouched elements record nothing.
    EXPECT_EQ(LastMove(*f.At(1, 0)), ElementMoveAnimationData::Empty());
}

TEST(BoardModelTest, RefillLevelsSpanTheMinimumLevelAndTwoAbove) {
    for (int minimum : {1, 4}) {
        SCOPED_TRACE(minimum);
        BoardFixture f(KEmpty);
        // Set while the board is still empty, so there is no element to raise and the first refill
        // already draws from the new range.
        f.upgradeModel.minimumElementLevel.SetValue(minimum);
        std::set<int> seen;
        for (int pass = 0; pass < 8; ++pass) {
            f.EndAnimation();
            for (int x = 0; x < 5; ++x) {
                for (int y = 0; y < 5; ++y) {
                    seen.insert(f.LevelAt(x, y));
                    // A cleared element counts as a hole in the next pass, so eight passes over 25
                    // cells give 200 draws.
                    f.At(x, y)->SetCleared(true);
                }
            }
        }
        // With minimum 1 the set is {1, 2, 3}, with minimum 4 it is {4, 5, 6}. Equality checks
        // both that no other level turns up and that none of the three is missing.
        EXPECT_EQ(seen, (std::set<int>{minimum, minimum + 1, minimum + 2}));
    }
}

// Both boards start empty, so the comparison covers 25 drawn levels and not loaded ones.
TEST(BoardModelTest, SameSeedGivesTheSameRefill) {
    BoardFixture a(KEmpty, ConnectTutorialType::Finished, 42);
    BoardFixture b(KEmpty, ConnectTutorialType::Finished, 42);
    a.EndAnimation();
    b.EndAnimation();
    EXPECT_EQ(a.Levels(), b.Levels());
}

TEST(BoardModelTest, CollectsTargetElementsInColumnOrderAndStopsThePass) {
    BoardFixture f({{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 3, 1, 1, 1}, {1, 1, 1, 3, 0}});
    f.gameModel.targetLevel = 3;
    // The amounts 1 and 2 make the order visible: going by columns, (1, 1) comes before (3, 0) and
    // the progress is {1, 2}. Going by rows from the bottom would give {2, 1}.
    f.At(3, 0)->SetAmount(2);
    auto first = f.At(1, 1);
    auto second = f.At(3, 0);
    const int savesBefore = f.savegameService.SaveCount();
    f.EndAnimation();

    EXPECT_EQ(f.gameModel.progress, (std::vector<int>{1, 2}));
    EXPECT_TRUE(first->Cleared());
    EXPECT_TRUE(second->Cleared());
    EXPECT_EQ(LastMove(*first), ElementMoveAnimationData::CollectTarget({1, 1}));
    EXPECT_EQ(LastMove(*second), ElementMoveAnimationData::CollectTarget({3, 0}));
    // Nothing fell, nothing was saved or announced: the empty cell (4, 0) is still empty.
    EXPECT_EQ(f.LevelAt(4, 0), 0);
    EXPECT_EQ(f.savegameService.SaveCount(), savesBefore);
    EXPECT_EQ(f.boardUpdates, 0);

    // With the target out of reach the next pass finds nothing to collect and runs to its end. The
    // two cleared elements give up their cells, and the hole at (4, 0) is filled along with them.
    f.gameModel.targetLevel = 99;
    f.EndAnimation();
    EXPECT_NE(f.At(1, 1), first);
    EXPECT_NE(f.At(3, 0), second);
    EXPECT_NE(f.LevelAt(4, 0), 0);
    EXPECT_EQ(f.boardUpdates, 1);
}

// The element at (1, 1) has exactly the target level, yet it stays, because limitToTarget is off.
// The pass is therefore not cut short and announces the board once.
TEST(BoardModelTest, NothingIsCollectedWhileMergesAreNotCapped) {
    BoardFixture f({{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 3, 1, 1, 1}, {1, 1, 1, 1, 1}});
    f.gameModel.targetLevel = 3;
    f.gameModel.limitToTarget = false;
    f.EndAnimation();
    EXPECT_TRUE(f.gameModel.progress.empty());
    EXPECT_FALSE(f.At(1, 1)->Cleared());
    EXPECT_EQ(f.boardUpdates, 1);
}

// In these two steps the player works on a laid-out board, and a refill would change the exercise.
// The pass leaves the grid and the step as they are but still announces itself.
TEST(BoardModelTest, ConnectTutorialOnLevelOneLeavesHolesEmpty) {
    for (auto step : {ConnectTutorialType::ConnectHorizontal, ConnectTutorialType::ConnectDiagonal}) {
        BoardFixture f({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}}, step);
        const Rows before = f.Levels();
        f.EndAnimation();
        EXPECT_EQ(f.Levels(), before);
        EXPECT_EQ(f.tutorialModel->ConnectTutorial().Value(), step);
        EXPECT_EQ(f.boardUpdates, 1);
    }
}

TEST(BoardModelTest, UnfinishedConnectTutorialEndsAndRefillsAboveLevelOne) {
    BoardFixture f({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
                   ConnectTutorialType::ConnectHorizontal);
    // The one difference from the case above: past level 1 the same unfinished step no longer
    // holds back the refill, and the pass ends the tutorial.
    f.gameModel.currentLevel = 2;
    f.EndAnimation();
    EXPECT_EQ(f.tutorialModel->ConnectTutorial().Value(), ConnectTutorialType::Finished);
    // The end of the tutorial has to show in the save record too, where the finished state reads
    // 0.
    EXPECT_EQ(f.savegame->Tutorial.ConnectTutorial, 0);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) EXPECT_NE(f.LevelAt(x, y), 0);
    }
}

// A board left by the first chain, with what the preparation should make of it.
struct DiagonalCase {
    const char* name;
    Rows board;
    // Expected levels of the bottom row, from left to right.
    std::vector<int> row0;
    std::vector<int> column0Starts;  // start rows of column 0's new elements, bottom cell first
};

// The exercise is a bottom row of 3, 2, 1, 2, 3 under a row of 1, 1, 3, 1, 1, with the rest empty.
// A level 3 already lying in a bottom corner is used as it is, so that column gets one new element
// instead of two.
TEST(BoardModelTest, PreparesTheDiagonalBoardKeepingAnOccupiedCorner) {
    const std::vector<DiagonalCase> cases{
        {"chain ended at (4, 0)", {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 3}},
         {3, 2, 1, 2, 3}, {5, 6}},
        {"chain ended at (0, 0)", {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {3, 0, 0, 0, 0}},
         {3, 2, 1, 2, 3}, {5}},
        {"result collected", KEmpty, {3, 2, 1, 2, 3}, {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f(c.board, ConnectTutorialType::PrepareDiagonal);
        // An empty cell gives null, so this is the occupied corner, or null when the result was
        // collected and both corners are empty.
        auto kept = f.At(0, 0) ? f.At(0, 0) : f.At(4, 0);
        f.EndAnimation();

        EXPECT_EQ(f.Levels(), (Rows{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 3, 1, 1}, c.row0}));
        EXPECT_EQ(f.tutorialModel->ConnectTutorial().Value(), ConnectTutorialType::ConnectDiagonal);
        if (kept) {
            EXPECT_TRUE(f.At(0, 0) == kept || f.At(4, 0) == kept);
        }
        // Two entries mean that both cells of column 0 are new and start at rows 5 and 6. With one
        // entry the corner was kept, so the element for row 1 is the first new one and starts at
        // row 5.
        if (c.column0Starts.size() == 2) {
            EXPECT_EQ(LastMove(*f.At(0, 0)), ElementMoveAnimationData::Drop({0, 5}, {0, 0}));
            EXPECT_EQ(LastMove(*f.At(0, 1)), ElementMoveAnimationData::Drop({0, 6}, {0, 1}));
        } else {
            EXPECT_EQ(LastMove(*f.At(0, 1)), ElementMoveAnimationData::Drop({0, 5}, {0, 1}));
        }
        // Column 2 has no corner to keep, so its second new element starts at row 6.
        EXPECT_EQ(LastMove(*f.At(2, 1)), ElementMoveAnimationData::Drop({2, 6}, {2, 1}));
        EXPECT_EQ(board_test::ToRows(*f.savegame->Board), f.Levels());
    }
}

TEST(BoardModelTest, DiagonalBoardMarksEveryModelItReplacesCleared) {
    // An element left in a cell of the exercise (here fallen into row 0) is replaced.
    BoardFixture f({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 5, 0, 3}},
                   ConnectTutorialType::PrepareDiagonal);
    auto replaced = f.At(2, 0);
    f.EndAnimation();
    // The grid no longer leads to the old model, so the test needs the pointer it took before the
    // pass to see the flag.
    EXPECT_TRUE(replaced->Cleared());
    EXPECT_NE(f.At(2, 0), replaced);
    EXPECT_EQ(f.LevelAt(2, 0), 1);
}

TEST(BoardModelTest, EverySettledPassSavesOnceAndAnnouncesOnce) {
    BoardFixture f(Rows(5, std::vector<int>(5, 2)));
    const int savesBefore = f.savegameService.SaveCount();
    std::vector<bool> runningDuringUpdate;
    // Samples the animation state at the moment of the announcement, which a check after the pass
    // could not show.
    f.sceneDisposer.Add(f.boardModel->BoardUpdated().Subscribe(
        [&](engine::rx::Unit) { runningDuringUpdate.push_back(f.animations->AnimationInProgress().Value()); }));
    f.EndAnimation();
    EXPECT_EQ(f.savegameService.SaveCount(), savesBefore + 1);
    EXPECT_EQ(f.boardUpdates, 1);
    // A pass in which nothing moves registers nothing: the board rests.
    EXPECT_FALSE(f.animations->AnimationInProgress().Value());
    // One entry also means one announcement, and false means that listeners find the board at
    // rest.
    EXPECT_EQ(runningDuringUpdate, std::vector<bool>{false});
    f.EndAnimation();
    EXPECT_EQ(f.savegameService.SaveCount(), savesBefore + 2);
    EXPECT_EQ(f.boardUpdates, 2);
}

// No pass runs here: the grid is read when the save is made, so changes since the last pass are in
// the record. The cleared cell (1, 0) is written as 0, and (2, 0) with its new level 4.
TEST(BoardModelTest, AnySaveMirrorsTheGridWithClearedCellsEmpty) {
    BoardFixture f(Rows(5, std::vector<int>(5, 2)));
    f.At(1, 0)->SetCleared(true);
    f.At(2, 0)->UpdateLevel(4);
    // A save made by someone else, e.g. when the app goes to the background.
    f.savegameService.Save(false);
    const auto saved = board_test::ToRows(*f.savegameService.saves.back().Board);
    EXPECT_EQ(saved.back(), (std::vector<int>{2, 0, 4, 2, 2}));
}

TEST(BoardModelTest, ABoardLoadedWithHolesSettles) {
    BoardFixture f({{2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 0, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}});
    // The hole is at (1, 2), so the element above it falls by one row and the new one comes in at
    // the top, (1, 4).
    auto fallen = f.At(1, 3);
    f.EndAnimation();
    EXPECT_EQ(f.At(1, 2), fallen);
    EXPECT_NE(f.LevelAt(1, 4), 0);
    EXPECT_EQ(board_test::ToRows(*f.savegame->Board), f.Levels());
}

TEST(BoardModelTest, LeavingRightAfterACollectPassLeavesTheCollectedElementsOutOfTheRecord) {
    // The connect tutorial's first chain on level 1: three level-3 results collected,
    // their progress credited, and the scene ends before the next pass settles.
    BoardFixture f({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {3, 0, 3, 0, 3}},
                   ConnectTutorialType::PrepareDiagonal);
    // Makes the three level-3 elements targets, so the pass collects them and stops before it
    // prepares the diagonal board.
    f.gameModel.targetLevel = 3;
    f.EndAnimation();
    ASSERT_EQ(f.gameModel.progress.size(), 3u);

    // The collected elements are still in the grid, marked cleared. If the record kept them, the
    // next load would bring back elements whose progress is already credited.
    f.boardModel->Dispose();
    // The game context's next save, e.g. when the app goes to the background on the map.
    f.savegameService.Save(false);
    EXPECT_EQ(board_test::ToRows(*f.savegameService.saves.back().Board), KEmpty);
}

// The pass, the refill and a direct call to write the board are each tried after Dispose. The save
// count, the update count and the still empty cell (0, 0) show that none of them took effect.
TEST(BoardModelTest, NoPassRefillOrSaveAfterTeardownBegins) {
    BoardFixture f(KEmpty);
    const int savesBefore = f.savegameService.SaveCount();
    f.boardModel->Dispose();
    f.EndAnimation();
    f.boardModel->UpdateBoardSavegame();
    EXPECT_EQ(f.savegameService.SaveCount(), savesBefore);
    EXPECT_EQ(f.boardUpdates, 0);
    EXPECT_EQ(f.LevelAt(0, 0), 0);
}

// Raising the minimum to 2 acts at once, without a pass. Just the level 1 element is below it, so
// one event is published; the 2 and the 3 keep their levels and the holes stay empty.
TEST(BoardModelTest, ElementsBelowTheMinimumLevelAreRaisedWithAnUpgrade) {
    BoardFixture f({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 2, 3, 0, 0}});
    int published = 0;
    f.sceneDisposer.Add(f.broker.Receive<selection::ElementLevelUpdatedEvent>().Subscribe(
        [&](const selection::ElementLevelUpdatedEvent& event) {
            EXPECT_EQ(event.ElementLevel, 2);
            ++published;
        }));
    f.upgradeModel.minimumElementLevel.SetValue(2);
    EXPECT_EQ(f.Levels().back(), (std::vector<int>{2, 2, 3, 0, 0}));
    EXPECT_EQ(published, 1);
    elements::ElementTransformAnimationData last;
    // The subject hands its latest value to a new subscriber during Subscribe, so the subscription
    // can be disposed in the same statement and the data is already stored.
    f.At(0, 0)->TransformAnimationSubject().Subscribe([&](const auto& data) { last = data; })->Dispose();
    EXPECT_EQ(last, elements::ElementTransformAnimationData::Upgrade(1, 2));
}

}  // namespace
