/*
 * Runs the four boosters on a real board and checks what a use changes: the grid, the stock, the
 * selection, the tutorial state, the effect shown, the sound and the save. Most tests set stock
 * and subscriptions first, build the pool, activate a booster through it and then read these
 * places. Saves are looked at as whole records, because a board saved without its spent booster
 * would give the booster back on the next load. The later tests cover unlocking, the button flags
 * and the pool's list.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/log_capture.hpp"
#include "game/gameplay/boosters/booster_used_event.hpp"
#include "game/gameplay/core/elements_combined_event.hpp"
#include "tests/game/gameplay/boosters/booster_models_fixture.hpp"

namespace {

using board_test::LastMove;
using board_test::Rows;
using board_test::ToRows;
using boosters::BoosterType;
using boosters_test::BoosterModelsFixture;
using elements::ElementModelPtr;
using elements::ElementMoveAnimationType;
using tutorial::TutorialProgressType;

// A board without holes and with equal levels, so a change of level stands out and a sort has
// nothing but order to go by.
const Rows KFull(5, std::vector<int>(5, 2));

// Levels 1 to 25 once each, scattered.
Rows Scattered() {
    Rows rows(5, std::vector<int>(5));
    // 7 and 25 share no factor, so i * 7 modulo 25 takes each value from 0 to 24 once. For example
    // i = 0 puts 1 in the first written row, i = 1 puts 8 below it, and i = 24 gives 168 % 25 + 1
    // = 19 in the last cell.
    for (int i = 0; i < 25; ++i) rows[static_cast<size_t>(i % 5)][static_cast<size_t>(i / 5)] = (i * 7) % 25 + 1;
    return rows;
}

// Keeps the order of arrival, so comparing the result with a list checks the number of events as
// well as their types.
std::vector<BoosterType> Received(std::vector<boosters::BoosterUsedEvent>& events) {
    std::vector<BoosterType> types;
    for (const auto& event : events) types.push_back(event.Type());
    return types;
}

class BoosterUseTest : public ::testing::Test {
protected:
    explicit BoosterUseTest(const Rows& rows = KFull) : f(rows) {
        f.board.sceneDisposer.Add(f.board.broker.Receive<boosters::BoosterUsedEvent>().Subscribe(
            [this](const boosters::BoosterUsedEvent& event) { used.push_back(event); }));
    }

    // Declared before the fixture and so destroyed after it: the subscription that writes here
    // ends in the fixture's destructor.
    std::vector<boosters::BoosterUsedEvent> used;
    BoosterModelsFixture f;
};

// ---- the shared use step ----

TEST_F(BoosterUseTest, AUseTakesOneFromTheStockDeselectsFinishesTheTutorialAndIsAnnounced) {
    f.SetStock(BoosterType::Swap, 2);
    auto& pool = f.Build();
    // The stock alone has unlocked Swap during Build, so there is a running tutorial for the use
    // to finish.
    ASSERT_EQ(f.Tutorial(BoosterType::Swap).Value(), TutorialProgressType::InProgress);
    pool.GetBoosterModel(BoosterType::Swap).Select();

    pool.ActivateSwap(f.board.At(0, 0), f.board.At(1, 0));

    EXPECT_EQ(f.Stock(BoosterType::Swap), 1);
    EXPECT_FALSE(f.selection.SelectedBooster().Value());
    EXPECT_EQ(f.Tutorial(BoosterType::Swap).Value(), TutorialProgressType::Finished);
    EXPECT_EQ(Received(used), std::vector{BoosterType::Swap});
}

TEST_F(BoosterUseTest, WithoutStockABoosterOnlyLogsAndDoesNothingElse) {
    auto& pool = f.Build();
    // A selection and a running tutorial are set up so that a use that went on without stock would
    // show in them.
    f.Tutorial(BoosterType::Organize).SetValue(TutorialProgressType::InProgress);
    pool.GetBoosterModel(BoosterType::Organize).Select();
    const int saves = f.board.savegameService.SaveCount();

    // Capturing starts after the setup, so the three lines come from the three activations.
    engine::platform::LogCapture log;
    pool.ActivateOrganize();
    pool.ActivateEvolve();
    pool.ActivateCombine(f.board.At(0, 0), {f.board.At(1, 1)});

    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "Cannot remove boosters of type: Organize");
    EXPECT_EQ(log.Lines()[1].text, "Cannot remove boosters of type: Evolve");
    EXPECT_EQ(log.Lines()[2].text, "Cannot remove boosters of type: Combine");
    EXPECT_EQ(f.board.Levels(), KFull);
    EXPECT_EQ(f.board.savegameService.SaveCount(), saves);
    // The refused use keeps the booster selected, unlike a successful one, which clears the
    // selection.
    EXPECT_EQ(f.selection.SelectedBooster().Value(), BoosterType::Organize);
    EXPECT_EQ(f.Tutorial(BoosterType::Organize).Value(), TutorialProgressType::InProgress);
    EXPECT_TRUE(used.empty());
    EXPECT_TRUE(f.audio.played.empty());
}

// ---- Organize ----

class OrganizeTest : public BoosterUseTest {
protected:
    // Subscribes before the pool is built and used, so no wave can be missed.
    explicit OrganizeTest(const Rows& rows) : BoosterUseTest(rows) {
        f.SetStock(BoosterType::Organize, 1);
        f.board.sceneDisposer.Add(f.effects.OrganizeEffect().AsObservable().Subscribe([this](engine::rx::Unit) { ++waves; }));
        f.Build();
    }
    int waves = 0;
};

class OrganizeScattered : public OrganizeTest {
protected:
    OrganizeScattered() : OrganizeTest(Scattered()) {}
};

// Levels rise from the top row down, and the direction changes with each row: 1 to 5 run left to
// right, 6 to 10 right to left below them, so 6 lies under 5. Five rows make the last one run left
// to right again, which puts 25 in cell (4, 0).
TEST_F(OrganizeScattered, SortsTheBoardInASerpentineWithTheHighestBottomRightAndSavesItWithTheStock) {
    f.pool->ActivateOrganize();

    const Rows sorted{{1, 2, 3, 4, 5}, {10, 9, 8, 7, 6}, {11, 12, 13, 14, 15}, {20, 19, 18, 17, 16}, {21, 22, 23, 24, 25}};
    EXPECT_EQ(f.board.Levels(), sorted);
    EXPECT_EQ(f.board.LevelAt(4, 0), 25);
    // Every element is told its cell, those that keep theirs too, and they move
    // there from where they stood.
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            const auto move = LastMove(*f.board.At(x, y));
            // The move type is checked on elements that keep their cell too, since each of them
            // takes part in the wave.
            EXPECT_EQ(move.Type, ElementMoveAnimationType::OrganizeBooster);
            EXPECT_EQ(move.FinalPosition, (board::CellCoord{x, y}));
            EXPECT_EQ(f.board.At(x, y)->Position().Value(), (board::CellCoord{x, y}));
        }
    }
    ASSERT_FALSE(f.board.savegameService.saves.empty());
    const auto& saved = f.board.savegameService.saves.back();
    EXPECT_EQ(ToRows(*saved.Board), sorted);
    // The amount 0 is in the same record as the sorted board, so the stock was taken before the
    // save was made.
    EXPECT_EQ(saved.Inventory.Boosters.at(0).Amount, 0);
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(f.audio.played, std::vector<std::string>{"organize booster"});
}

class OrganizeEqualLevels : public OrganizeTest {
protected:
    OrganizeEqualLevels() : OrganizeTest(KFull) {}
};

// Elements are gathered column by column from the bottom up, and a stable sort keeps that order
// among equals. So (0, 0) goes first to the top left, (0, 1) second to its right, and (1, 0), the
// sixth, to the right end of the next row.
TEST_F(OrganizeEqualLevels, KeepsTheGatheringOrderAmongEqualLevels) {
    const ElementModelPtr bottomLeft = f.board.At(0, 0);
    const ElementModelPtr aboveIt = f.board.At(0, 1);
    const ElementModelPtr nextColumn = f.board.At(1, 0);
    f.pool->ActivateOrganize();
    EXPECT_EQ(bottomLeft->Position().Value(), (board::CellCoord{0, 4}));
    EXPECT_EQ(aboveIt->Position().Value(), (board::CellCoord{1, 4}));
    // The sixth gathered element opens the second row from the right.
    EXPECT_EQ(nextColumn->Position().Value(), (board::CellCoord{4, 3}));
}

class OrganizeWithHoles : public OrganizeTest {
protected:
    OrganizeWithHoles() : OrganizeTest({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 4, 0, 0, 0}, {3, 1, 0, 2, 5}}) {}
};

// The levels 4, 3, 1, 2, 5 are sorted and dealt to the occupied cells in serpentine order: 1 to
// (1, 1), then 2, 3, 4 and 5 along the bottom. The set of occupied cells stays the same, so
// nothing has to fall.
TEST_F(OrganizeWithHoles, PassesOverEmptyCells) {
    f.pool->ActivateOrganize();
    // The serpentine meets the occupied cells as (1, 1), then (0, 0), (1, 0), (3, 0), (4, 0).
    EXPECT_EQ(f.board.Levels(),
              (Rows{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {2, 3, 0, 4, 5}}));
}

// ---- Evolve ----

class EvolveTest : public BoosterUseTest {
protected:
    // Leaves Build to the tests, unlike the Organize fixture. The subscription is in place by
    // then, and the chosen elements are copied for the checks.
    explicit EvolveTest(const Rows& rows = Scattered()) : BoosterUseTest(rows) {
        f.SetStock(BoosterType::Evolve, 1);
        f.board.sceneDisposer.Add(f.effects.EvolveEffect().AsObservable().Subscribe(
            [this](const std::vector<ElementModelPtr>& chosen) { shown = chosen; }));
    }
    std::vector<ElementModelPtr> shown;
};

TEST_F(EvolveTest, RaisesFiveDistinctElementsByOneLevelAndSavesTheRaisedBoardWithTheStock) {
    const Rows before = Scattered();
    f.Build().ActivateEvolve();

    ASSERT_EQ(shown.size(), 5u);
    // A set drops repeats, so a size of 5 means that no element was chosen twice.
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 5u);
    int raised = 0;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            // The written grid has its top row first, so y is turned round: y 0 reads row 4 and y
            // 4 reads row 0.
            const int was = before[static_cast<size_t>(4 - y)][static_cast<size_t>(x)];
            const int delta = f.board.LevelAt(x, y) - was;
            const bool chosen = std::ranges::count(shown, f.board.At(x, y)) == 1;
            // Catches both kinds of mismatch: an element shown but not raised, and one raised but
            // not shown.
            EXPECT_EQ(delta, chosen ? 1 : 0) << x << "," << y;
            raised += delta;
        }
    }
    EXPECT_EQ(raised, 5);
    // The level 25 element may be raised past every level the game has: there is no cap.
    const auto& saved = f.board.savegameService.saves.back();
    EXPECT_EQ(ToRows(*saved.Board), f.board.Levels());
    EXPECT_EQ(saved.Inventory.Boosters.at(0).Amount, 0);
    EXPECT_EQ(f.audio.played, std::vector<std::string>{"evolve booster"});
}

TEST_F(EvolveTest, TheSameSeedChoosesTheSameElements) {
    f.Build().ActivateEvolve();
    // Takes the same default seed as the first fixture, so the draws repeat.
    BoosterModelsFixture again(Scattered());
    again.SetStock(BoosterType::Evolve, 1);
    std::vector<ElementModelPtr> shownAgain;
    again.board.sceneDisposer.Add(again.effects.EvolveEffect().AsObservable().Subscribe(
        [&shownAgain](const std::vector<ElementModelPtr>& chosen) { shownAgain = chosen; }));
    again.Build().ActivateEvolve();
    ASSERT_EQ(shownAgain.size(), shown.size());
    // The two fixtures have different element objects, so the choice is compared by cell,
    // including its order.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shownAgain[i]->Position().Value(), shown[i]->Position().Value());
}

class EvolveFewElements : public EvolveTest {
protected:
    EvolveFewElements() : EvolveTest({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 6, 0, 2}}) {}
};

// The three elements go from 1, 6, 2 to 2, 7, 3: each is raised once, not again to make up five,
// and the holes stay 0.
TEST_F(EvolveFewElements, TakesEveryElementOfABoardWithFewerThanFive) {
    f.Build().ActivateEvolve();
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(f.board.Levels().back(), (std::vector<int>{2, 0, 7, 0, 3}));
}

// ---- Swap ----

class SwapTest : public BoosterUseTest {
protected:
    SwapTest() : BoosterUseTest(Scattered()) {}
};

TEST_F(SwapTest, ExchangesTheTwoCellsAndSavesEvenWhenTheLevelsAreEqual) {
    // One booster for each of the two swaps below.
    f.SetStock(BoosterType::Swap, 2);
    auto& pool = f.Build();
    const ElementModelPtr a = f.board.At(0, 0);
    const ElementModelPtr b = f.board.At(3, 2);
    // Read before the swap, as the checks need to know which level came from where. On this board
    // they are 4 and 20.
    const int levelA = a->Level().Value();
    const int levelB = b->Level().Value();

    pool.ActivateSwap(a, b);
    EXPECT_EQ(f.board.At(3, 2), a);
    EXPECT_EQ(f.board.At(0, 0), b);
    EXPECT_EQ(LastMove(*a).Type, ElementMoveAnimationType::SwapBooster);
    EXPECT_EQ(LastMove(*a).InitialPosition, (board::CellCoord{0, 0}));
    EXPECT_EQ(a->Position().Value(), (board::CellCoord{3, 2}));
    EXPECT_EQ(b->Position().Value(), (board::CellCoord{0, 0}));
    // The record counts rows from the bottom, unlike the written grids, so Rows[2].Elements[3] is
    // cell (3, 2).
    EXPECT_EQ(f.board.savegameService.saves.back().Board->Rows[2].Elements[3], levelA);
    EXPECT_EQ(f.board.savegameService.saves.back().Board->Rows[0].Elements[0], levelB);

    // Equal levels change no pattern but still spend a booster and save.
    const int saves = f.board.savegameService.SaveCount();
    // Now both elements have level 4 and the second swap leaves the picture of levels unchanged;
    // just the two models trade cells again.
    b->UpdateLevel(levelA);
    pool.ActivateSwap(a, b);
    EXPECT_EQ(f.Stock(BoosterType::Swap), 0);
    EXPECT_EQ(f.board.savegameService.SaveCount(), saves + 1);
}

// ---- Combine ----

struct CombineCase {
    const char* what;
    // How many elements merge into the tapped one, which is not counted.
    int others;
    // Whether the result may not rise above targetLevel.
    bool cap;
    int targetLevel;
    int finalLevel;
    // Expected amount of the merged element, which grows when the cap holds its level down.
    int amount;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

// Three elements of level 3 make one of level 4, and eight make one of level 6. Capped at 4, the
// eight give level 4 with amount 4: each of the two levels lost doubles the amount. Without the
// cap the same target changes nothing.
TEST_P(CombineTest, MergesIntoTheTappedElementByTheChainRule) {
    const CombineCase c = GetParam();
    constexpr int L = 3;
    BoosterModelsFixture f(Rows(5, std::vector<int>(5, 1)));
    f.board.gameModel.limitToTarget = c.cap;
    f.board.gameModel.targetLevel = c.targetLevel;
    f.SetStock(BoosterType::Combine, 1);
    std::vector<selection::ChainConnectResult> events;
    f.board.sceneDisposer.Add(f.board.broker.Receive<selection::ElementsCombinedEvent>().Subscribe(
        [&events](const selection::ElementsCombinedEvent& event) { events.push_back(event.ChainConnectResult()); }));
    std::vector<ElementModelPtr> shown;
    f.board.sceneDisposer.Add(f.effects.CombineEffect().AsObservable().Subscribe(
        [&shown](const std::vector<ElementModelPtr>& elements) { shown = elements; }));
    // A receiver of the merge credits something in the save file, as statistics do.
    f.board.sceneDisposer.Add(f.board.broker.Receive<selection::ElementsCombinedEvent>().Subscribe(
        [&f](const selection::ElementsCombinedEvent&) { f.board.savegame->Resources.Coins += 10; }));
    auto& pool = f.Build();

    const ElementModelPtr tapped = f.board.At(2, 2);
    std::vector<ElementModelPtr> others;
    // The first five others take the bottom row and the next ones the top row, so seven others are
    // (0, 0) to (4, 0), (0, 4) and (1, 4). None of them is the tapped cell (2, 2).
    for (int i = 0; i < c.others; ++i) others.push_back(f.board.At(i % 5, i / 5 == 0 ? 0 : 4));
    tapped->UpdateLevel(L);
    // The merge counts on one common level, so the elements are set to it after the board has
    // loaded with 1s.
    for (const auto& other : others) other->UpdateLevel(L);

    pool.ActivateCombine(tapped, others);

    EXPECT_EQ(tapped->Level().Value(), c.finalLevel);
    EXPECT_EQ(tapped->Amount(), c.amount);
    for (const auto& other : others) {
        EXPECT_TRUE(other->Cleared());
        EXPECT_EQ(LastMove(*other).Type, ElementMoveAnimationType::CombineBooster);
        EXPECT_EQ(LastMove(*other).FinalPosition, (board::CellCoord{2, 2}));
    }
    ASSERT_EQ(events.size(), 1u);
    // The tapped element counts as part of the chain, so two others are a chain of 3.
    EXPECT_EQ(events[0], selection::ChainConnectResult(L, c.others + 1, c.cap, c.targetLevel));
    ASSERT_EQ(shown.size(), others.size() + 1);
    // The effect gets the others first and the target of their flight last.
    EXPECT_EQ(shown.back(), tapped);

    // The spent booster, the merged board and the credit reach the file in one save.
    const auto& saved = f.board.savegameService.saves.back();
    EXPECT_EQ(saved.Inventory.Boosters.at(0).Amount, 0);
    // The 10 coins are credited while the merge event is handed out, so their presence shows that
    // the event goes out before the save.
    EXPECT_EQ(saved.Resources.Coins, 10u);
    EXPECT_EQ(saved.Board->Rows[2].Elements[2], c.finalLevel);
    // Cell (0, 0) held the first of the others in each case. It is saved as empty, since the use
    // itself does not refill the board.
    EXPECT_EQ(saved.Board->Rows[0].Elements[0], 0);
    EXPECT_EQ(f.audio.played, std::vector<std::string>{"combine booster"});
}

// The last two cases differ in the cap alone, which shows that a target level without it has no
// effect on the merge.
INSTANTIATE_TEST_SUITE_P(Cases, CombineTest,
                         ::testing::Values(CombineCase{"three", 2, true, 9, 4, 1},
                                           CombineCase{"eight", 7, true, 9, 6, 1},
                                           CombineCase{"eight_capped", 7, true, 4, 4, 4},
                                           CombineCase{"eight_uncapped", 7, false, 4, 6, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- unlocking ----

struct UnlockCase {
    // Name of the test case.
    const char* what;
    BoosterType type;
    // Put in the save record before Build, so the model finds it when it is made.
    int stockAtStart;
    int levelStartOffset;  // a level start this far from the unlock level; none when below -1
    // Added through the model after the level start, to show that stock can unlock what the level
    // start did not.
    int stockLater;
    TutorialProgressType expected;
};

class UnlockTest : public ::testing::TestWithParam<UnlockCase> {};

// A start one level before or after the unlock level leaves the booster locked, so the level is
// matched exactly and not as a minimum.
TEST_P(UnlockTest, ABoosterUnlocksAtItsExactLevelStartOrWithAStock) {
    const UnlockCase c = GetParam();
    BoosterModelsFixture f(KFull);
    if (c.stockAtStart > 0) f.SetStock(c.type, c.stockAtStart);
    auto& pool = f.Build();
    // Offsets -1, 0 and 1 send a level start; the cases with -9 send none and rest on the stock
    // alone.
    if (c.levelStartOffset >= -1) f.levelStarts.OnNext(f.Settings(c.type).UnlockLevel() + c.levelStartOffset);
    if (c.stockLater > 0) pool.GetBoosterModel(c.type).AddBooster(c.stockLater);

    EXPECT_EQ(f.Tutorial(c.type).Value(), c.expected);
    // Shop counts as unlocked as well, since Locked is the one state that does not.
    EXPECT_EQ(pool.GetBoosterModel(c.type).IsUnlocked().Value(), c.expected != TutorialProgressType::Locked);
}

// Organize goes to Shop where the other boosters go to InProgress, both by its level start and by
// its stock.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockTest,
    ::testing::Values(UnlockCase{"evolve_at_its_level", BoosterType::Evolve, 0, 0, 0, TutorialProgressType::InProgress},
                      UnlockCase{"organize_at_its_level", BoosterType::Organize, 0, 0, 0, TutorialProgressType::Shop},
                      UnlockCase{"a_later_level", BoosterType::Swap, 0, 1, 0, TutorialProgressType::Locked},
                      UnlockCase{"an_earlier_level", BoosterType::Combine, 0, -1, 0, TutorialProgressType::Locked},
                      UnlockCase{"stock_at_start", BoosterType::Combine, 1, -9, 0, TutorialProgressType::InProgress},
                      UnlockCase{"stock_later", BoosterType::Swap, 0, 1, 2, TutorialProgressType::InProgress},
                      UnlockCase{"organize_stock", BoosterType::Organize, 0, -9, 1, TutorialProgressType::Shop}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(BoosterUnlockTest, TheTriggersFireOnceAndLeaveAnUnlockedTutorialAlone) {
    BoosterModelsFixture f(KFull);
    // Set before Build, so the level start and the added stock meet a tutorial that is already
    // past Locked and must not move it back.
    f.Tutorial(BoosterType::Swap).SetValue(TutorialProgressType::Finished);
    auto& pool = f.Build();
    f.levelStarts.OnNext(f.Settings(BoosterType::Swap).UnlockLevel());
    pool.GetBoosterModel(BoosterType::Swap).AddBooster(1);
    EXPECT_EQ(f.Tutorial(BoosterType::Swap).Value(), TutorialProgressType::Finished);

    // Evolve unlocks with its level start; a later debug reset to Locked is not undone.
    f.levelStarts.OnNext(f.Settings(BoosterType::Evolve).UnlockLevel());
    // The trigger was spent on the level start above. If it still listened, the booster added next
    // would take the state to InProgress again.
    f.Tutorial(BoosterType::Evolve).SetValue(TutorialProgressType::Locked);
    pool.GetBoosterModel(BoosterType::Evolve).AddBooster(1);
    EXPECT_EQ(f.Tutorial(BoosterType::Evolve).Value(), TutorialProgressType::Locked);
}

// ---- the button flags ----

struct FlagCase {
    TutorialProgressType tutorial;
    bool selected;
    bool overrideSorting;
    bool arrow;
};

class BoosterFlagsTest : public ::testing::TestWithParam<FlagCase> {};

// In a running tutorial the unselected button is raised with an arrow, and selecting it drops
// both. Outside the tutorial it is the other way round: the button rises when selected, and the
// arrow stays off.
TEST_P(BoosterFlagsTest, TheButtonRisesWhenExactlyOneOfSelectedAndTutorialInProgressHolds) {
    const FlagCase c = GetParam();
    BoosterModelsFixture f(KFull);
    f.Tutorial(BoosterType::Combine).SetValue(c.tutorial);
    auto& model = f.Build().GetBoosterModel(BoosterType::Combine);
    if (c.selected) model.Select();
    EXPECT_EQ(model.IsSelected().Value(), c.selected);
    EXPECT_EQ(model.OverrideSorting().Value(), c.overrideSorting);
    EXPECT_EQ(model.ShowTutorialArrow().Value(), c.arrow);
    // Selecting another booster deselects this one.
    f.pool->GetBoosterModel(BoosterType::Swap).Select();
    // Holds for the cases that started unselected too, so it says most where Combine had been
    // selected.
    EXPECT_FALSE(model.IsSelected().Value());
}

// Shop is treated like Finished here, because what counts for the flags is whether the tutorial is
// in progress.
INSTANTIATE_TEST_SUITE_P(Cases, BoosterFlagsTest,
                         ::testing::Values(FlagCase{TutorialProgressType::InProgress, false, true, true},
                                           FlagCase{TutorialProgressType::InProgress, true, false, false},
                                           FlagCase{TutorialProgressType::Finished, true, true, false},
                                           FlagCase{TutorialProgressType::Finished, false, false, false},
                                           FlagCase{TutorialProgressType::Shop, false, false, false}));

// ---- the pool ----

TEST(BoosterModelPoolTest, ListsTheUnlockedModelsInTheirOrderAndRefusesAnUnknownType) {
    BoosterModelsFixture f(KFull);
    // Combine is unlocked before Evolve on purpose: the list below still has Evolve first, so it
    // follows the pool's own order and not the order of unlocking.
    f.Tutorial(BoosterType::Combine).SetValue(TutorialProgressType::Finished);
    f.Tutorial(BoosterType::Evolve).SetValue(TutorialProgressType::InProgress);
    auto& pool = f.Build();
    // Asks the pool anew at each call, so the second check sees the state after the change.
    auto types = [&pool] {
        std::vector<BoosterType> found;
        for (auto* model : pool.GetUnlockedBoosterModels()) found.push_back(model->Type());
        return found;
    };
    EXPECT_EQ(types(), (std::vector{BoosterType::Evolve, BoosterType::Combine}));
    // A booster in the Shop state is listed too, and it takes its place at the front without a new
    // Build.
    f.Tutorial(BoosterType::Organize).SetValue(TutorialProgressType::Shop);
    EXPECT_EQ(types(), (std::vector{BoosterType::Organize, BoosterType::Evolve, BoosterType::Combine}));

    try {
        pool.GetBoosterModel(static_cast<BoosterType>(4));
        FAIL();
    } catch (const std::out_of_range& error) {
        // The message carries the number because a value outside the four boosters has no name to
        // print.
        EXPECT_EQ(std::string(error.what()), "boosterType: 4");
    }
}

}  // namespace
