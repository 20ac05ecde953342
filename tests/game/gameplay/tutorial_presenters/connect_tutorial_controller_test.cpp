/*
 * Steps the connect tutorial's controller by hand and checks what the mascot, its speech bubble
 * and the pointing finger show. A test stores a step and builds everything with Start, moves on
 * with MoveTo, draws or releases a fake chain, and lets the tweens run with Advance before it
 * reads the view. The view comes from a callback, so there is none until the controller asks for
 * it: Shown copes with that, while View and the helpers built on it need a view that exists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/gameplay/tutorial_presenters/connect_tutorial_controller.hpp"
#include "tests/game/gameplay/tutorial_presenters/presenters_fixture.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace tutorial_presenters {
namespace {

using tutorial::ConnectTutorialType;

// The connect tutorial of level 1 in a scene that starts in `start`.
class ConnectTutorialControllerTest : public ::testing::Test, public testing::PresentersFixture {
protected:
    // Both scopes are disposed in the body, while the controller, the root and the chain still
    // exist; members of this class are destroyed before those of the fixture base, which holds the
    // scopes. The scene goes first because its controller works on the game-scoped tutorial model.
    ~ConnectTutorialControllerTest() override {
        sceneScope.Dispose();
        gameScope.Dispose();
    }

    void Start(ConnectTutorialType start) {
        // The tutorial model is built over the savegame, so the step has to be stored before the
        // model is created.
        savegame.Tutorial.ConnectTutorial = static_cast<int>(start);
        tutorialModel.emplace(savegame, gameScope);
        controller.emplace(
            [this] {
                // The count lets a test tell a view that was not built from one that is merely
                // hidden.
                ++builds;
                root = ConnectTutorialView::Create(*test_support::SharedArtKit(), {}, {}, {370, -800});
                return std::static_pointer_cast<ConnectTutorialView>(
                    root->GetComponent<ConnectTutorialView>()->shared_from_this());
            },
            *tutorialModel, config, chain, tweens, sceneScope);
        controller->Initialize();
    }
    void MoveTo(ConnectTutorialType type) { tutorialModel->ConnectTutorial().SetValue(type); }

    ConnectTutorialView& View() { return *root->GetComponent<ConnectTutorialView>(); }
    bool Shown() { return root && root->ActiveSelf(); }
    float BubbleScale() { return View().Mascot().speechBubble.GetNode().GetTransform().LocalScale().x; }
    std::string Text() { return View().Mascot().speechBubbleText.GetText(); }

    testing::DrawnChain chain;
    std::shared_ptr<engine::scene::Node> root;
    int builds = 0;
    std::optional<ConnectTutorialController> controller;
};

TEST_F(ConnectTutorialControllerTest, TheHorizontalStepShowsTheMascotAndAFingerThatGivesWayToTheChain) {
    Start(ConnectTutorialType::ConnectHorizontal);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "horizontal");
    EXPECT_TRUE(View().FingerVisible());
    EXPECT_FALSE(View().DiagonalFingerTutorial());
    EXPECT_FLOAT_EQ(BubbleScale(), 0);
    // 0.85 s is 51 frames of 1/60 s, by which time the mascot stands at restX and the bubble has
    // grown from 0 to 1.
    Advance(0.85);
    EXPECT_FLOAT_EQ(View().Mascot().birdGroup.anchoredPosition.x, View().Mascot().restX);
    EXPECT_FLOAT_EQ(BubbleScale(), 1);

    chain.Draw(3);
    EXPECT_FALSE(View().FingerVisible());
    chain.Release();
    EXPECT_TRUE(View().FingerVisible());
}

TEST_F(ConnectTutorialControllerTest, TheBubbleShrinksAfterTheRowAndComesBackForTheDiagonal) {
    Start(ConnectTutorialType::ConnectHorizontal);
    Advance(1);
    MoveTo(ConnectTutorialType::PrepareDiagonal);
    EXPECT_FALSE(View().FingerVisible());
    Advance(0.35);
    EXPECT_FLOAT_EQ(BubbleScale(), 0);
    chain.Release();
    EXPECT_FALSE(View().FingerVisible()) << "no finger while the board lays out the diagonal";

    MoveTo(ConnectTutorialType::ConnectDiagonal);
    // Bubble and finger return together after the wait: at 0.9 s neither is there, at 0.9 + 0.5 =
    // 1.4 s both are.
    Advance(0.9);
    EXPECT_FLOAT_EQ(BubbleScale(), 0) << "the bubble waits a second";
    EXPECT_FALSE(View().FingerVisible());
    Advance(0.5);
    EXPECT_FLOAT_EQ(BubbleScale(), 1);
    EXPECT_EQ(Text(), "diagonal");
    EXPECT_TRUE(View().FingerVisible());
    EXPECT_TRUE(View().DiagonalFingerTutorial());
}

TEST_F(ConnectTutorialControllerTest, AQuickDiagonalChainNeverBringsTheFingerBackDuringTheFinish) {
    Start(ConnectTutorialType::ConnectHorizontal);
    Advance(1);
    MoveTo(ConnectTutorialType::PrepareDiagonal);
    Advance(0.4);
    MoveTo(ConnectTutorialType::ConnectDiagonal);
    Advance(0.5);
    // Only 0.5 s of the one second wait has passed, so the diagonal's entrance is still pending
    // and must not go through. Each of the 60 * 5 = 300 frames is checked, since a finger that
    // came and went would escape a single look at the end.
    MoveTo(ConnectTutorialType::Finished);
    for (int i = 0; i < 60 * 5; ++i) {
        Advance(KStep);
        ASSERT_FALSE(View().FingerVisible()) << "frame " << i;
    }
    EXPECT_FALSE(Shown()) << "the mascot has left";
}

TEST_F(ConnectTutorialControllerTest, TheFinishSaysItsWordThenTheMascotLeaves) {
    Start(ConnectTutorialType::ConnectDiagonal);
    Advance(1);
    MoveTo(ConnectTutorialType::Finished);
    // The text changes while the bubble is at scale 0, so the swap is not seen. The bubble is full
    // size by 0.35 + 1.4 = 1.75 s and the mascot is gone by 4.25 s.
    Advance(0.35);
    EXPECT_EQ(Text(), "finished");
    EXPECT_FLOAT_EQ(BubbleScale(), 0);
    Advance(1.4);
    EXPECT_FLOAT_EQ(BubbleScale(), 1);
    EXPECT_TRUE(Shown());
    Advance(2.5);
    EXPECT_FALSE(Shown());
}

TEST_F(ConnectTutorialControllerTest, ARestartInThePrepareStepWaitsForTheDiagonalRows) {
    Start(ConnectTutorialType::PrepareDiagonal);
    EXPECT_EQ(builds, 0);
    // No time is advanced here: with no earlier bubble to shrink, the diagonal text and finger
    // appear at once, without the wait that follows a horizontal step.
    MoveTo(ConnectTutorialType::ConnectDiagonal);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "diagonal");
    EXPECT_TRUE(View().FingerVisible());
    EXPECT_TRUE(View().DiagonalFingerTutorial());
}

TEST_F(ConnectTutorialControllerTest, ASceneThatStartsAfterTheTutorialShowsNothing) {
    Start(ConnectTutorialType::Finished);
    Advance(5);
    EXPECT_EQ(builds, 0);
}

TEST_F(ConnectTutorialControllerTest, TheScenesEndHidesTheTutorialAndStopsFollowingTheChain) {
    Start(ConnectTutorialType::ConnectHorizontal);
    // The destructor disposes this scope again, so a second Dispose has to be harmless.
    sceneScope.Dispose();
    EXPECT_FALSE(Shown());
    chain.Draw(2);
    chain.Release();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace tutorial_presenters
