/*
 * Drives the element selection model with press, drag and release calls and checks the chains,
 * merges, booster calls and tutorial holds that follow. The fixture builds a 5 by 5 board, gives
 * the model fakes that log feedback and booster calls, and collects the combined events from the
 * broker. A typical test presses one cell, drags across others and releases the pressed cell, then
 * reads the chain, the elements' selected state and the logs. Derived fixtures change only the
 * starting board and the connect tutorial step.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/core/element_level_updated_event.hpp"
#include "game/gameplay/core/elements_combined_event.hpp"
#include "game/gameplay/selection/element_selection_model.hpp"
#include "tests/game/gameplay/board/board_test_support.hpp"

namespace {

using board_test::BoardFixture;
using board_test::Rows;
using boosters::BoosterType;
using elements::ElementMoveAnimationData;
using selection::ElementSelectionType;
using tutorial::ConnectTutorialType;

// Sounds and vibrations go into one list, so a comparison checks their order across kinds as well
// as their number. The count given to the select sound is part of the entry, as in "select 2".
class FakeFeedback final : public selection::ISelectionFeedback {
public:
    void PlayConnectSelectSfx(int count) override { calls.push_back("select " + std::to_string(count)); }
    void PlayConnectCombineSfx() override { calls.push_back("combine"); }
    void Vibrate() override { calls.push_back("vibrate"); }
    std::vector<std::string> calls;
};

// Tests choose the booster mode by writing to selected, which the model sees only through the
// read-only interface. Activations are recorded and change nothing on the board.
class FakeBoosters final : public selection::ISelectionBoosters {
public:
    const engine::rx::IReadOnlyReactiveProperty<std::optional<BoosterType>>& SelectedBooster() const override {
        return selected;
    }
    void ActivateSwap(const elements::ElementModelPtr& first, const elements::ElementModelPtr& second) override {
        swaps.push_back({first, second});
    }
    void ActivateCombine(const elements::ElementModelPtr& element,
                         const std::vector<elements::ElementModelPtr>& others) override {
        // The tapped elements pile up over calls, while combined is overwritten and holds only the
        // partners from the latest call.
        combines.push_back(element);
        combined = others;
    }

    engine::rx::ReactiveProperty<std::optional<BoosterType>> selected{std::nullopt};
    std::vector<std::pair<elements::ElementModelPtr, elements::ElementModelPtr>> swaps;
    std::vector<elements::ElementModelPtr> combines;
    std::vector<elements::ElementModelPtr> combined;
};

// Level 1 in the bottom row up to level 5 in the top row.
const Rows KBoard{{5, 5, 5, 5, 5}, {4, 4, 4, 4, 4}, {3, 3, 3, 3, 3}, {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}};
// With one level everywhere, the level rule never refuses an element, so position alone decides
// what joins a chain.
const Rows KAllOnes(5, std::vector<int>(5, 1));

class ElementSelectionModelTest : public ::testing::Test {
protected:
    // The defaults let plain tests use this fixture without arguments, on a board of ones with the
    // connect tutorial already finished, so that its rule on short chains stays out of the way.
    explicit ElementSelectionModelTest(const Rows& rows = KAllOnes,
                                       ConnectTutorialType connect = ConnectTutorialType::Finished)
        : f(rows, connect),
          model(f.gameModel, *f.boardModel, *f.tutorialModel, feedback, boosters, f.broker, f.sceneDisposer) {
        f.sceneDisposer.Add(f.broker.Receive<selection::ElementsCombinedEvent>().Subscribe(
            [this](const selection::ElementsCombinedEvent& event) { merges.push_back(event.ChainConnectResult()); }));
    }

    elements::ElementModelPtr E(int x, int y) { return f.At(x, y); }
    // Press on the first cell, drag through the rest.
    void Draw(std::initializer_list<std::pair<int, int>> cells) {
        // The chain is left held: no release is sent, so a test can inspect it first and then end
        // it with OnMouseUp on the first cell.
        bool first = true;
        for (auto [x, y] : cells) {
            if (first) {
                model.OnMouseDown(E(x, y));
            } else {
                model.OnMouseOver(E(x, y));
            }
            first = false;
        }
    }
    // Reads the result the model publishes while the chain is still being drawn; it is 0 when no
    // chain is held.
    int ChainLength() const { return model.ChainConnectResult().Value().NumberOfInitialElements; }

    // Members are constructed in declaration order, so the board, the feedback and the boosters
    // must stay above the model, whose constructor receives them.
    BoardFixture f;
    FakeFeedback feedback;
    FakeBoosters boosters;
    selection::ElementSelectionModel model;
    std::vector<selection::ChainConnectResult> merges;
};

// Starting at (2, 2), the table covers the eight neighbours, cells two steps away in a line or at
// an angle, and the start cell itself. For example (3, 3) makes a chain of 2, while (4, 2) leaves
// it at 1.
TEST_F(ElementSelectionModelTest, AdmitsExactlyTheEightSurroundingCells) {
    struct Case {
        int x, y;
        bool added;
    };
    const Case cases[] = {{1, 1, true},  {2, 1, true},  {3, 1, true},  {1, 2, true},  {3, 2, true},
                          {1, 3, true},  {2, 3, true},  {3, 3, true},  {4, 2, false}, {0, 2, false},
                          {2, 4, false}, {2, 0, false}, {4, 4, false}, {0, 1, false}, {2, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        model.OnMouseDown(E(2, 2));
        model.OnMouseOver(E(c.x, c.y));
        EXPECT_EQ(ChainLength(), c.added ? 2 : 1);
        // The start cell is expected to be selected although it adds nothing, because the press
        // already put it in the chain.
        EXPECT_EQ(E(c.x, c.y)->Selected().Value() == ElementSelectionType::Chain, c.added || (c.x == 2 && c.y == 2));
        // Drop the chain without merging: back onto the first, then release it alone.
        model.OnMouseOver(E(2, 2));
        // A lone element is unselected on release instead of merged, so the board keeps its
        // elements for the next case.
        model.OnMouseUp(E(2, 2));
        ASSERT_EQ(ChainLength(), 0);
    }
}

class ElementSelectionMixedTest : public ElementSelectionModelTest {
protected:
    ElementSelectionMixedTest() : ElementSelectionModelTest(KBoard) {}
};

// On this board (1, 1) and (2, 1) have level 2 and are passed over, while (1, 0) shares level 1
// with the start. The refused cells do not break the chain: (1, 0) still joins after (1, 1) was
// entered.
TEST_F(ElementSelectionMixedTest, OnlyElementsOfTheSameLevelJoin) {
    Draw({{0, 0}, {1, 1}, {1, 0}, {2, 1}});
    EXPECT_EQ(ChainLength(), 2);
    EXPECT_EQ(model.LastChainElement(), E(1, 0));
    EXPECT_EQ(model.PenultimateChainElement(), E(0, 0));
    EXPECT_EQ(E(1, 1)->Selected().Value(), ElementSelectionType::None);
}

TEST_F(ElementSelectionModelTest, DraggingBackOntoThePreviousElementRemovesTheLast) {
    Draw({{0, 0}, {1, 0}, {2, 0}});
    // Clears the entries from drawing, so the next comparison sees only the step back. That step
    // reports the length after removal, which is 2.
    feedback.calls.clear();
    model.OnMouseOver(E(1, 0));
    EXPECT_EQ(ChainLength(), 2);
    EXPECT_EQ(E(2, 0)->Selected().Value(), ElementSelectionType::None);
    EXPECT_EQ(feedback.calls, (std::vector<std::string>{"select 2", "vibrate"}));
    model.OnMouseOver(E(0, 0));
    EXPECT_EQ(ChainLength(), 1);
    EXPECT_EQ(model.LastChainElement(), E(0, 0));
    // Entering an element already in the chain, other than the penultimate, does nothing.
    model.OnMouseOver(E(1, 0));
    model.OnMouseOver(E(1, 1));
    // The chain is now (0, 0), (1, 0), (1, 1). The penultimate element is (1, 0), so entering (0,
    // 0) neither shortens the chain nor adds the element twice.
    model.OnMouseOver(E(0, 0));
    EXPECT_EQ(ChainLength(), 3);
    EXPECT_EQ(model.LastChainElement(), E(1, 1));
}

// A press counts as a chain of one, hence "select 1", and the release reports the empty chain as
// "select 0". No combined event may follow, since nothing was merged.
TEST_F(ElementSelectionModelTest, ReleasingOneElementUnselectsItWithSoundAndVibration) {
    model.OnMouseDown(E(3, 3));
    EXPECT_EQ(feedback.calls, (std::vector<std::string>{"select 1", "vibrate"}));
    model.OnMouseUp(E(3, 3));
    EXPECT_EQ(feedback.calls, (std::vector<std::string>{"select 1", "vibrate", "select 0", "vibrate"}));
    EXPECT_EQ(E(3, 3)->Selected().Value(), ElementSelectionType::None);
    EXPECT_TRUE(merges.empty());
}

// Four elements of level 1 become a single element of level 3 at (3, 2), where the drag ended. The
// release names (0, 0), the pressed cell, so the target comes from the chain and not from the
// argument.
TEST_F(ElementSelectionModelTest, ReleaseMergesIntoTheLastElement) {
    int levelEvents = 0;
    f.sceneDisposer.Add(f.broker.Receive<selection::ElementLevelUpdatedEvent>().Subscribe(
        [&](const selection::ElementLevelUpdatedEvent& event) {
            EXPECT_EQ(event.ElementLevel, 3);
            ++levelEvents;
        }));
    Draw({{0, 0}, {1, 1}, {2, 2}, {3, 2}});
    feedback.calls.clear();
    model.OnMouseUp(E(0, 0));

    EXPECT_EQ(feedback.calls, std::vector<std::string>{"combine"});
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0], selection::ChainConnectResult(1, 4, true, 9));
    EXPECT_EQ(f.LevelAt(3, 2), 3);
    EXPECT_EQ(E(3, 2)->Amount(), 1);
    EXPECT_FALSE(E(3, 2)->Cleared());
    // The handler above checks the level only if it runs, so this count proves that the event
    // came, and came once for the whole merge.
    EXPECT_EQ(levelEvents, 1);
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {2, 2}}) {
        EXPECT_TRUE(E(x, y)->Cleared());
        // Each absorbed element flies straight from its own cell to the target, not along the path
        // of the chain.
        EXPECT_EQ(board_test::LastMove(*E(x, y)), ElementMoveAnimationData::ConnectChain({x, y}, {3, 2}));
        EXPECT_EQ(E(x, y)->Selected().Value(), ElementSelectionType::None);
    }
    EXPECT_EQ(ChainLength(), 0);
}

// The chain belongs to the element that was pressed first. Only a release of that element ends it,
// so (4, 4) can be pressed and released without merging or shortening the chain of two.
TEST_F(ElementSelectionModelTest, OnePointerOnly) {
    Draw({{0, 0}, {1, 0}});
    // A second finger: its press is ignored, and so is its release.
    model.OnMouseDown(E(4, 4));
    model.OnMouseUp(E(4, 4));
    EXPECT_EQ(ChainLength(), 2);
    EXPECT_EQ(E(4, 4)->Selected().Value(), ElementSelectionType::None);
    EXPECT_TRUE(merges.empty());
    model.OnMouseUp(E(0, 0));
    EXPECT_EQ(merges.size(), 1u);
}

// Each case leaves chain mode in a different way while two elements are held. The chain must
// vanish without sound or vibration, presses must be ignored until the change is undone, and
// undoing it brings chain mode back, which the next case relies on.
TEST_F(ElementSelectionModelTest, AModeChangeDropsTheChain) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"interaction off", [&] { f.gameModel.interactionAllowed.SetValue(false); },
         [&] { f.gameModel.interactionAllowed.SetValue(true); }},
        {"booster selected", [&] { boosters.selected.SetValue(BoosterType::Organize); },
         [&] { boosters.selected.SetValue(std::nullopt); }},
        {"overlay tutorial", [&] { f.tutorialModel->SlotsTutorial().SetValue(tutorial::TutorialProgressType::InProgress); },
         [&] { f.tutorialModel->SlotsTutorial().SetValue(tutorial::TutorialProgressType::Finished); }},
    };
    // The overlay case needs this registration, because a feature tutorial without a presenter
    // does not hold the board.
    f.sceneDisposer.Add(f.tutorialModel->RegisterPresenter(f.tutorialModel->SlotsTutorial()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Draw({{0, 0}, {1, 0}});
        feedback.calls.clear();
        c.change();
        EXPECT_EQ(model.SelectionType().Value(), ElementSelectionType::None);
        EXPECT_EQ(ChainLength(), 0);
        EXPECT_EQ(E(0, 0)->Selected().Value(), ElementSelectionType::None);
        EXPECT_TRUE(feedback.calls.empty());
        model.OnMouseDown(E(2, 2));
        EXPECT_EQ(ChainLength(), 0);
        c.undo();
        EXPECT_EQ(model.SelectionType().Value(), ElementSelectionType::Chain);
    }
}

// A tutorial held over from a saved game, whose screen is not in the game, leaves
// the board to the player; once its screen is there, it holds the chains.
TEST_F(ElementSelectionModelTest, OnlyAPresentedFeatureTutorialHoldsTheChains) {
    // The value stays InProgress to the end of the test. Only registering and disposing the
    // presenter switches the selection type, and the switch is visible at once.
    f.tutorialModel->UpgradeTutorial().SetValue(tutorial::TutorialProgressType::InProgress);
    EXPECT_EQ(model.SelectionType().Value(), ElementSelectionType::Chain);
    Draw({{0, 0}, {1, 0}});
    model.OnMouseUp(E(0, 0));
    EXPECT_EQ(merges.size(), 1u);

    auto popup = f.tutorialModel->RegisterPresenter(f.tutorialModel->UpgradeTutorial());
    EXPECT_EQ(model.SelectionType().Value(), ElementSelectionType::None);
    popup->Dispose();
    EXPECT_EQ(model.SelectionType().Value(), ElementSelectionType::Chain);
}

// Level 1 stands only in the bottom row, which is y = 0, so the full row gives exactly the five
// elements the first exercise needs.
class ConnectTutorialSelectionTest : public ElementSelectionModelTest {
protected:
    ConnectTutorialSelectionTest()
        : ElementSelectionModelTest(
              {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
              ConnectTutorialType::ConnectHorizontal) {}
};

// In the tutorial a release below five elements drops the chain with no feedback and no merge.
// Even a single element goes silently, whereas outside the tutorial it would play "select 0" and
// vibrate.
TEST_F(ConnectTutorialSelectionTest, ShortChainsAreDroppedSilentlyAndFiveAdvanceTheTutorial) {
    for (int length : {1, 4}) {
        SCOPED_TRACE(length);
        model.OnMouseDown(E(0, 0));
        for (int x = 1; x < length; ++x) model.OnMouseOver(E(x, 0));
        feedback.calls.clear();
        model.OnMouseUp(E(0, 0));
        EXPECT_TRUE(feedback.calls.empty());
        EXPECT_EQ(ChainLength(), 0);
        EXPECT_TRUE(merges.empty());
    }
    Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    model.OnMouseUp(E(0, 0));
    EXPECT_EQ(f.tutorialModel->ConnectTutorial().Value(), ConnectTutorialType::PrepareDiagonal);
    EXPECT_EQ(f.LevelAt(4, 0), 3);

    // The board builds the diagonal exercise; its chain ends the tutorial.
    f.EndAnimation();
    // The diagonal step is expected only after this second animation end. The assertion below
    // stops the test if the exercise is not ready, since the next chain depends on its layout.
    f.EndAnimation();
    ASSERT_EQ(f.tutorialModel->ConnectTutorial().Value(), ConnectTutorialType::ConnectDiagonal);
    // The path dips from (1, 1) to (2, 0) and climbs to (3, 1), so it needs two diagonal joins to
    // reach five elements.
    Draw({{0, 1}, {1, 1}, {2, 0}, {3, 1}, {4, 1}});
    model.OnMouseUp(E(0, 1));
    EXPECT_EQ(f.tutorialModel->ConnectTutorial().Value(), ConnectTutorialType::Finished);
    EXPECT_EQ(merges.size(), 2u);
}

// The first pick is silent and taking it back only vibrates. A second, different element triggers
// the swap at once, in the order of the taps, and clears both picks. Level and distance do not
// matter: the pair here is level 1 at (1, 0) and level 5 at (4, 4).
TEST_F(ElementSelectionMixedTest, SwapModePicksTwoAndUnpicksOnASecondTap) {
    boosters.selected.SetValue(BoosterType::Swap);
    ASSERT_EQ(model.SelectionType().Value(), ElementSelectionType::Swap);
    model.OnMouseDown(E(0, 0));
    EXPECT_EQ(E(0, 0)->Selected().Value(), ElementSelectionType::Swap);
    EXPECT_TRUE(feedback.calls.empty());
    model.OnMouseDown(E(0, 0));
    EXPECT_EQ(E(0, 0)->Selected().Value(), ElementSelectionType::None);
    EXPECT_EQ(feedback.calls, std::vector<std::string>{"vibrate"});
    EXPECT_TRUE(model.SwapElements().empty());

    model.OnMouseDown(E(1, 0));
    model.OnMouseDown(E(4, 4));
    ASSERT_EQ(boosters.swaps.size(), 1u);
    EXPECT_EQ(boosters.swaps[0].first, E(1, 0));
    EXPECT_EQ(boosters.swaps[0].second, E(4, 4));
    EXPECT_EQ(E(1, 0)->Selected().Value(), ElementSelectionType::None);
    EXPECT_EQ(E(4, 4)->Selected().Value(), ElementSelectionType::None);
    EXPECT_TRUE(model.SwapElements().empty());
}

TEST_F(ElementSelectionMixedTest, CombineModeGathersTheOtherElementsOfTheTappedLevel) {
    // Level 9 occurs nowhere else on this board, so tapping the element finds no partners and the
    // booster must not be activated.
    f.At(2, 0)->UpdateLevel(9);
    boosters.selected.SetValue(BoosterType::Combine);
    model.OnMouseDown(E(2, 0));
    EXPECT_TRUE(boosters.combines.empty());

    model.OnMouseDown(E(1, 0));
    ASSERT_EQ(boosters.combines.size(), 1u);
    EXPECT_EQ(boosters.combines[0], E(1, 0));
    // The partners are the rest of the bottom row without the tapped element and without (2, 0),
    // whose level was changed. The vector comparison also fixes their order, by rising x.
    EXPECT_EQ(boosters.combined, (std::vector<elements::ElementModelPtr>{E(0, 0), E(3, 0), E(4, 0)}));
}

// These two boosters give the selection no mode of its own, so it falls to None, unlike Swap,
// which has one.
TEST_F(ElementSelectionMixedTest, OrganizeAndEvolveLeaveTheBoardUntouchable) {
    for (auto booster : {BoosterType::Organize, BoosterType::Evolve}) {
        boosters.selected.SetValue(booster);
        EXPECT_EQ(model.SelectionType().Value(), ElementSelectionType::None);
    }
}

}  // namespace
