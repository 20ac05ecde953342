/*
 * Checks which tutorial text the gameplay overlay shows, and when it hides, as tutorial states,
 * booster selection and the slot machine change. A state the scene should start in is written to
 * the savegame before Start; a later change goes through the tutorial model, which the controller
 * follows. The overlay is one view shared by the tutorials, so several tests pin down which of
 * them may put text on it or take it down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/camera.hpp"
#include "game/gameplay/boosters/i_booster_selection_model.hpp"
#include "game/gameplay/tutorial_presenters/game_tutorial_overlay_controller.hpp"
#include "tests/game/gameplay/tutorial_presenters/presenters_fixture.hpp"
#include "tests/support/shared_art_kit.hpp"
#include "tests/support/stub_upgrade_model.hpp"

namespace tutorial_presenters {
namespace {

using boosters::BoosterType;
using tutorial::TutorialProgressType;

// Stands in for the slot machine's state with two flags the controller observes, so a test can
// enter the slot screen or start and stop a spin by setting a value.
struct SlotMachine {
    engine::rx::ReactiveProperty<bool> inSlotScreen{false};
    engine::rx::ReactiveProperty<bool> spinning{false};
};

// The overlay of the gameplay scene over tutorial states the test sets.
class GameTutorialOverlayTest : public ::testing::Test, public testing::PresentersFixture {
protected:
    // The scene's subscriptions end before the game-scoped tutorial model they follow, and both
    // while the controller and view still exist.
    ~GameTutorialOverlayTest() override {
        sceneScope.Dispose();
        gameScope.Dispose();
    }

    // Takes no state of its own: whatever the savegame holds at this point is what the tutorial
    // model, and through it the controller, starts from.
    void Start() {
        tutorialModel.emplace(savegame, gameScope);
        controller.emplace(
            [this] {
                root = GameTutorialOverlayView::Create(*test_support::SharedArtKit(), camera);
                return std::static_pointer_cast<GameTutorialOverlayView>(
                    root->GetComponent<GameTutorialOverlayView>()->shared_from_this());
            },
            OverlayServices{*tutorialModel, selection, config, upgrades, slot.inSlotScreen, slot.spinning, tweens}, sceneScope);
        controller->Initialize();
    }

    // A root that was not built counts as hidden, so tests can ask this before the controller has
    // needed a view.
    bool Shown() { return root && root->ActiveSelf(); }
    std::string Text() { return root->GetComponent<GameTutorialOverlayView>()->SpeechBubbleText(); }

    // Has to stay above the camera reference, which is initialised from it; members are
    // initialised in the order they are declared.
    std::shared_ptr<engine::scene::Node> cameraNode = engine::scene::Node::Create("Camera");
    engine::scene::Camera& camera = cameraNode->AddComponent<engine::scene::Camera>();
    boosters::BoosterSelectionModel selection;
    test_support::StubUpgradeModel upgrades{20};
    SlotMachine slot;
    std::shared_ptr<engine::scene::Node> root;
    // Declared last so that it is destroyed first, before the selection, upgrade and slot objects
    // it was given.
    std::optional<GameTutorialOverlayController> controller;
};

TEST_F(GameTutorialOverlayTest, TheShopStepShowsTheShopTextThenTheBoostersAndSelectingItHides) {
    savegame.Tutorial.OrganizeBoosterTutorial = static_cast<int>(TutorialProgressType::Shop);
    Start();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "shop");
    tutorialModel->OrganizeBoosterTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_EQ(Text(), "organize");
    // Only the booster being taught ends its overlay: Evolve leaves the organize text up, Organize
    // hides it. Clearing the selection afterwards does not bring it back, so the hiding must not
    // simply mirror the current selection.
    selection.SelectedBooster().SetValue(BoosterType::Evolve);
    EXPECT_TRUE(Shown()) << "another booster";
    selection.SelectedBooster().SetValue(BoosterType::Organize);
    EXPECT_FALSE(Shown());
    selection.SelectedBooster().SetValue(std::nullopt);
    EXPECT_FALSE(Shown()) << "not again until the tutorial moves";
}

TEST_F(GameTutorialOverlayTest, AnEvolveTutorialThatStartsDuringASpinWaitsForTheReels) {
    Start();
    // The spin is already running when the tutorial begins, so the start has to be held back and
    // made up for when spinning turns false; otherwise the change of state would be lost.
    slot.spinning.SetValue(true);
    tutorialModel->EvolveBoosterTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_FALSE(Shown());
    slot.spinning.SetValue(false);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "evolve");
}

TEST_F(GameTutorialOverlayTest, TheSlotsTutorialTurnsToTheSpinTextInTheSlotScreen) {
    Start();
    tutorialModel->SlotsTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_EQ(Text(), "slots");
    // The tutorial state stays InProgress here; the slot screen flag alone switches the text from
    // slots to spin.
    slot.inSlotScreen.SetValue(true);
    EXPECT_EQ(Text(), "spin");
    tutorialModel->SlotsTutorial().SetValue(TutorialProgressType::Finished);
    EXPECT_FALSE(Shown());
}

TEST_F(GameTutorialOverlayTest, TheUpgradeTextIsChosenWhenTheSceneStarts) {
    Start();
    tutorialModel->UpgradeTutorial().SetValue(TutorialProgressType::InProgress);
    // Texts has two upgrade wordings, and with the stub upgrade model as it is constructed the
    // unlocked one is expected, not "upgrade ready".
    EXPECT_EQ(Text(), "upgrade unlocked");
    tutorialModel->UpgradeTutorial().SetValue(TutorialProgressType::Finished);
    EXPECT_FALSE(Shown());
}

TEST_F(GameTutorialOverlayTest, WithSeveralRunningTheLastInOrderSpeaks) {
    // These are plain savegame values, all in place before Start, so the order of the three lines
    // has no effect. Quests wins through the controller's own order of precedence.
    savegame.Tutorial.CombineBoosterTutorial = static_cast<int>(TutorialProgressType::InProgress);
    savegame.Tutorial.WallpapersTutorial = static_cast<int>(TutorialProgressType::InProgress);
    savegame.Tutorial.QuestsTutorial = static_cast<int>(TutorialProgressType::InProgress);
    Start();
    EXPECT_EQ(Text(), "quests");
}

TEST_F(GameTutorialOverlayTest, AFinishedTutorialTakesDownOnlyTheOverlayItPutUp) {
    savegame.Tutorial.SlotsTutorial = static_cast<int>(TutorialProgressType::InProgress);
    savegame.Tutorial.QuestsTutorial = static_cast<int>(TutorialProgressType::InProgress);
    Start();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "quests");
    // Slots was running too but quests holds the overlay, so finishing slots must leave both the
    // view and its text alone. Only the end of quests hides it.
    tutorialModel->SlotsTutorial().SetValue(TutorialProgressType::Finished);
    ASSERT_TRUE(Shown()) << "the quests tutorial still runs";
    EXPECT_EQ(Text(), "quests");
    tutorialModel->QuestsTutorial().SetValue(TutorialProgressType::Finished);
    EXPECT_FALSE(Shown());
}

TEST_F(GameTutorialOverlayTest, AFinishedUpgradeTutorialLeavesARunningBoostersTextOnScreen) {
    // Every scene start looks at the upgrade tutorial while the minimum level is 1, long
    // after the popup's first pass has finished it.
    savegame.Tutorial.EvolveBoosterTutorial = static_cast<int>(TutorialProgressType::InProgress);
    savegame.Tutorial.UpgradeTutorial = static_cast<int>(TutorialProgressType::Finished);
    // The finished upgrade state is seen during this start as well, and treating it as a reason to
    // hide would wipe the evolve text.
    Start();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "evolve");
}

TEST_F(GameTutorialOverlayTest, TheMascotEntersOnUnscaledTime) {
    savegame.Tutorial.QuestsTutorial = static_cast<int>(TutorialProgressType::InProgress);
    Start();
    auto& mascot = root->GetComponent<GameTutorialOverlayView>()->Mascot();
    // With paused set the tweens get a scaled step of 0 and a real one of 1/60 s. An entrance on
    // game time would not move at all, so reaching restX and scale 1 proves that it runs on
    // unscaled time.
    Advance(0.85, true);
    EXPECT_FLOAT_EQ(mascot.birdGroup.anchoredPosition.x, mascot.restX);
    EXPECT_FLOAT_EQ(mascot.speechBubble.GetNode().GetTransform().LocalScale().x, 1);
}

TEST_F(GameTutorialOverlayTest, TheScenesEndHidesIt) {
    savegame.Tutorial.QuestsTutorial = static_cast<int>(TutorialProgressType::InProgress);
    Start();
    // The tutorial model belongs to the game scope and still changes after this. The later move to
    // Finished must start no hiding tween, hence the count of 0.
    sceneScope.Dispose();
    EXPECT_FALSE(Shown());
    tutorialModel->QuestsTutorial().SetValue(TutorialProgressType::Finished);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace tutorial_presenters
