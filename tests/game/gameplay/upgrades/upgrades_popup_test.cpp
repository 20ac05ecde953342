/*
 * Opens the upgrades popup over a real upgrade model and checks its texts, button, arrows and
 * tutorial dressing. Start prepares the record and builds the tutorial model, upgrade model and
 * popup in that order, Open sends the model's open command and lets the animation finish, and
 * clicks on the view's own buttons then act on the model. Expected numbers come from the game's
 * shipped configuration, so the tests follow changes to it. The tutorial has two passes, one that
 * introduces the feature and one that holds the popup until the first upgrade is applied.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/di.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/scene/camera.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "game/gameplay/upgrades/upgrade_model.hpp"
#include "game/gameplay/upgrades/upgrades_popup_controller.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/overlay_camera.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/shared_art_kit.hpp"
#include "tests/support/switchable_pause.hpp"

namespace upgrades {
namespace {

using popups::PopupState;
using tutorial::TutorialProgressType;

// The popup over a real upgrade model and tutorial state, at a current game level
// the test chooses, with the shipped element configuration.
class UpgradesPopupTest : public ::testing::Test {
protected:
    // The view is bound as a factory and handed to the popup through a Lazy. Its root starts
    // inactive, so showing it is left to the popup.
    UpgradesPopupTest() {
        context->Bind<UpgradesPopupView>([this](engine::di::Context&) {
                   root = UpgradesPopupView::Create(*test_support::SharedArtKit(), tweens);
                   root->SetActive(false);
                   return views::ViewOf<UpgradesPopupView>(*root);
               })
            .AsSelf();
        context->Start();
    }
    // Ends the subscriptions in the body, while the popup, the view and the models they refer to
    // still exist.
    ~UpgradesPopupTest() override { disposer.Dispose(); }

    // The game context's models and the popup, for `level` with `progress` towards the
    // first upgrade and the upgrade tutorial in `tutorialState`.
    void Start(int level, int progress, TutorialProgressType tutorialState = TutorialProgressType::Finished) {
        // Both values go into the savegame before the models are built over it. The tutorial state
        // may not survive the start: with full progress at element level 1, Initialize sets it to
        // InProgress whatever was stored.
        savegame.Upgrades.TargetProgress = progress;
        savegame.Tutorial.UpgradeTutorial = static_cast<int>(tutorialState);
        currentLevel.SetValue(level);
        tutorialModel.emplace(savegame, disposer);
        model.emplace(savegame, currentLevel, startLevel.AsObservable(), *tutorialModel, elements, broker, disposer);
        model->Initialize();
        popup.emplace(popups::PopupParts<UpgradesPopupView>{engine::di::Lazy<UpgradesPopupView>(*context), pause,
                                                            audio, popupService, disposer, tweens},
                      overlay, *model, elements, *test_support::SharedArtKit(), *tutorialModel);
        popup->Initialize();
    }
    void Open() {
        // Goes through the model's command, as the popup listens for it, then runs a second so
        // that checks see the opened popup and not one halfway in.
        model->OpenPopupCommand().OnNext({});
        Run(1);
    }
    void Run(double seconds) {
        // Game time gets 0 and only real time advances, in steps of 0.05 s, so the popup's
        // animations have to run on unscaled time to finish here.
        for (double t = 0; t < seconds; t += 0.05) tweens.Update(0, 0.05);
    }

    const UpgradesPopupView::Parts& Parts() { return popup->View().GetParts(); }
    bool Shown(const engine::scene::Node& node) { return node.ActiveSelf(); }
    std::string UpgradeDescription() { return Parts().upgradeDescription.GetText(); }
    // The arrows between the level pictures that are on show.
    int ArrowsShown() {
        int shown = 0;
        // A std::function held by reference lets the lambda call itself for the children.
        const std::function<void(const engine::scene::Node&)> count = [&](const engine::scene::Node& node) {
            // Stops at an inactive node, since nothing below it is on screen even when a child is
            // itself active.
            if (!node.ActiveSelf()) return;
            if (node.Name() == "arrow") ++shown;
            for (const auto& child : node.Children()) count(*child);
        };
        count(popup->View().GetNode());
        return shown;
    }
    bool CloseButtonShown() { return popup->View().CloseButton()->GetNode().ActiveSelf(); }

    configs::ElementsConfig elements =
        configs::ConfigLoader::LoadElementsConfig(std::string(FERNWICK_SOURCE_DIR) + "/content");
    // This and the next member read elements, so they must stay declared after it.
    const int unlockLevel = elements.GetElementUpgradeUnlockLevel(1);
    const int required = elements.GetElementSettings(1).UpgradeTarget();
    savegame::Savegame savegame;
    engine::rx::ReactiveProperty<int> currentLevel{1};
    engine::rx::Subject<engine::rx::Unit> startLevel;
    engine::rx::MessageBroker broker;
    lifetime::Disposer disposer;
    std::optional<tutorial::TutorialModel> tutorialModel;
    std::optional<UpgradeModel> model;
    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> root;
    test_support::OverlayCamera overlayCamera;
    // A reference into overlayCamera, which therefore has to be declared first.
    controls::OverlayCameraView& overlay = overlayCamera.view;
    test_support::SwitchablePause pause{false};
    test_support::RecordingAudioService audio;
    popups::PopupService popupService{disposer};
    engine::tween::TweenManager tweens;
    // Destroyed first as the last member, before the models, services and tweens it works with.
    std::optional<UpgradesPopupController> popup;
};

TEST_F(UpgradesPopupTest, BelowTheUnlockLevelTheUpgradeIsLocked) {
    // One game level short of the unlock, so the description names the level to reach and the
    // progress display is hidden.
    Start(unlockLevel - 1, 0);
    Open();
    EXPECT_FALSE(Shown(Parts().previousUpgradeElement.GetNode())) << "nothing below level 1";
    EXPECT_EQ(ArrowsShown(), 1) << "none leads from a level that is not there";
    EXPECT_TRUE(Shown(Parts().lockIcon));
    EXPECT_FALSE(Shown(Parts().progressGroup));
    EXPECT_FALSE(Shown(Parts().targetDescriptionGroup));
    EXPECT_EQ(UpgradeDescription(), "Reach Level " + std::to_string(unlockLevel) + " to unlock.");
    EXPECT_EQ(Parts().upgradeButtonText.GetText(), "Locked");
    EXPECT_FALSE(Parts().upgradeButton.interactable);
}

TEST_F(UpgradesPopupTest, UnlockedItSaysHowManyAreStillToMerge) {
    // Eight short of the target, so the text must give what remains and not the target: required -
    // (required - 8) = 8.
    Start(unlockLevel, required - 8);
    Open();
    EXPECT_TRUE(Shown(Parts().progressGroup));
    EXPECT_FALSE(Shown(Parts().lockIcon));
    EXPECT_TRUE(Shown(Parts().targetDescriptionGroup));
    EXPECT_EQ(Parts().targetDescription.GetText(), "Connect 8");
    EXPECT_FALSE(Shown(Parts().upgradeDescription.GetNode()));
    EXPECT_EQ(Parts().upgradeButtonText.GetText(), "Upgrade");
    EXPECT_FALSE(Parts().upgradeButton.interactable);
    // The click is sent although the button is not interactable; the minimum level staying at 1
    // shows that it is ignored.
    popups::testing::Click(Parts().upgradeButton);
    EXPECT_EQ(model->MinimumElementLevel().Value(), 1);
}

TEST_F(UpgradesPopupTest, AReadyUpgradeIsAppliedAndTheNextRequirementSlidesIn) {
    Start(unlockLevel, required);
    Open();
    EXPECT_EQ(UpgradeDescription(), "Upgrade ready.");
    ASSERT_TRUE(Parts().upgradeButton.interactable);
    // The model, the previous element's picture, the second arrow, the particles and the sound are
    // all checked before any time passes, so they have to happen in the click itself. Only the
    // next requirement needs the 1.5 s that follow.
    popups::testing::Click(Parts().upgradeButton);
    EXPECT_EQ(model->MinimumElementLevel().Value(), 2);
    EXPECT_EQ(model->TargetProgress().Value(), 0);
    EXPECT_TRUE(Shown(Parts().previousUpgradeElement.GetNode()));
    EXPECT_EQ(ArrowsShown(), 2);
    EXPECT_TRUE(Shown(Parts().upgradeParticles));
    EXPECT_EQ(audio.played.back(), "apply");
    Run(1.5);
    // The game level is still the one that unlocked the first upgrade. If the second unlocks
    // later, the popup asks for that level; otherwise it gives the full new target, because
    // progress went back to 0.
    const bool nextUnlocked = unlockLevel >= elements.GetElementUpgradeUnlockLevel(2);
    if (nextUnlocked) {
        EXPECT_EQ(Parts().targetDescription.GetText(),
                  "Connect " + std::to_string(elements.GetElementSettings(2).UpgradeTarget()));
    } else {
        EXPECT_EQ(UpgradeDescription(),
                  "Reach Level " + std::to_string(elements.GetElementUpgradeUnlockLevel(2)) + " to unlock.");
    }
    EXPECT_FALSE(Parts().upgradeButton.interactable);
}

TEST_F(UpgradesPopupTest, AStoredFullProgressBelowTheUnlockLevelCannotBeApplied) {
    Start(unlockLevel - 1, required);
    Open();
    // Readiness looks only at progress, so it is true even below the unlock level. The button has
    // to check the unlock as well, or this click would raise the minimum level.
    ASSERT_TRUE(model->UpgradeReady().Value());
    EXPECT_FALSE(Parts().upgradeButton.interactable);
    popups::testing::Click(Parts().upgradeButton);
    EXPECT_EQ(model->MinimumElementLevel().Value(), 1);
}

TEST_F(UpgradesPopupTest, TheTutorialsFirstPassIntroducesTheFeatureAndEndsAtTheOpening) {
    Start(unlockLevel, 0, TutorialProgressType::InProgress);
    // The flag is already set before the popup opens, and opening alone then finishes this pass,
    // without any upgrade.
    EXPECT_TRUE(tutorialModel->OverlayTutorialInProgress().Value()) << "the popup presents the tutorial";
    Open();
    EXPECT_EQ(tutorialModel->UpgradeTutorial().Value(), TutorialProgressType::Finished);
    EXPECT_TRUE(Shown(Parts().mascot.birdGroup.GetNode()));
    EXPECT_FLOAT_EQ(Parts().mascot.birdGroup.anchoredPosition.x, Parts().mascot.restX);
    EXPECT_TRUE(CloseButtonShown());
    EXPECT_FALSE(Shown(Parts().tutorialArrow));
}

TEST_F(UpgradesPopupTest, TheTutorialsSecondPassHoldsThePopupUntilTheUpgradeIsApplied) {
    // Finished is passed in, but full progress at level 1 sets the tutorial to InProgress during
    // the start, which is what makes this the second pass.
    Start(unlockLevel, required, TutorialProgressType::Finished);
    ASSERT_EQ(tutorialModel->UpgradeTutorial().Value(), TutorialProgressType::InProgress) << "ready at level 1";
    Open();
    EXPECT_FALSE(CloseButtonShown());
    EXPECT_TRUE(Shown(Parts().tutorialArrow));
    EXPECT_FALSE(Shown(Parts().mascot.birdGroup.GetNode()));
    // With the close button hidden, the blocker behind the popup is the other way out, and it must
    // not work either until the upgrade is applied.
    popups::testing::Click(*popup->View().RaycastBlockerButton());
    Run(1);
    EXPECT_EQ(popup->State(), PopupState::Open) << "the popup cannot be dismissed";

    popups::testing::Click(Parts().upgradeButton);
    EXPECT_EQ(tutorialModel->UpgradeTutorial().Value(), TutorialProgressType::Finished);
    EXPECT_TRUE(CloseButtonShown());
    EXPECT_FALSE(Shown(Parts().tutorialArrow));
    // Lets the next requirement slide in before closing, and the second after the click gives the
    // closing animation time to reach Closed.
    Run(1.5);
    popups::testing::Click(*popup->View().CloseButton());
    Run(1);
    EXPECT_EQ(popup->State(), PopupState::Closed);
}

}  // namespace
}  // namespace upgrades
