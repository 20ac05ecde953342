// An album button over the album's real state and a notice the test lights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "game/collection/album/album_button_controller.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "tests/game/collection/album/album_fixture.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/game/gameplay/hud/hud_fakes.hpp"
#include "tests/support/recording_audio_service.hpp"

namespace {

using tutorial::TutorialProgressType;

// The controller reads the notice through the const accessor, while a test writes the public
// property directly and the badge follows.
struct SettableNotice final : album::IAlbumNotice {
    const engine::rx::IReadOnlyReactiveProperty<bool>& RewardsWaiting() const override { return waiting; }
    engine::rx::ReactiveProperty<bool> waiting{false};
};

class AlbumButtonTest : public testing::Test {
protected:
    // Start() has to come first: album.model is an empty optional until then, and the services are
    // given the object it holds.
    AlbumButtonTest() {
        album.Start();
        controller.emplace(*view, scope, album::AlbumButtonController::Services{audio, sceneChange, sceneChange,
                                                                                *album.model, notice});
    }

    album::testing::AlbumFixture album;
    engine::assets::ArtKit art;
    std::shared_ptr<engine::scene::Node> parent = engine::scene::Node::Create("Scene");
    hud::AlbumButtonView* view = &hud::AlbumButtonView::Create(*parent, art, "albumButton", {});
    std::vector<std::string> steps;
    // Built from the vector declared just above, so that one must stay first. The tests read the
    // order of the scene change's steps from it.
    hud_test::FakeSceneChange sceneChange{steps};
    test_support::RecordingAudioService audio;
    SettableNotice notice;
    lifetime::Disposer scope;
    // Declared last, so it is destroyed first, while the view, the fakes and the scope it was
    // given still exist.
    std::optional<album::AlbumButtonController> controller;
};

TEST_F(AlbumButtonTest, HiddenUntilTheAlbumUnlocksItsBadgeLitWhileARewardWaits) {
    const auto& button = view->Button().GetNode();
    const auto& badge = *button.Find("albumNotification");
    EXPECT_FALSE(button.ActiveSelf());
    // No tier has been discovered here, so the start of the tutorial is enough to unlock the
    // album.
    album.tutorial->WallpapersTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_FALSE(badge.ActiveSelf());
    notice.waiting.SetValue(true);
    EXPECT_TRUE(badge.ActiveSelf());
    notice.waiting.SetValue(false);
    EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(AlbumButtonTest, AClickCoversTheScreenOnceAndOpensTheAlbum) {
    album.tutorial->WallpapersTutorial().SetValue(TutorialProgressType::InProgress);
    popups::testing::Click(view->Button());
    popups::testing::Click(view->Button());
    // Two clicks, one cover: the second adds no step while the first is pending.
    EXPECT_EQ(steps, std::vector<std::string>{"clouds"});
    // Finish() completes the step in progress and lets the next begin: clouds, then the load, then
    // the fade.
    sceneChange.Finish();
    EXPECT_EQ(steps.back(), "load " + std::to_string(scenes::SceneIndex::COLLECTION));
    sceneChange.Finish();
    EXPECT_EQ(steps.back(), "fade in");
}

TEST_F(AlbumButtonTest, CloudsThatCoverAnEndedSceneLoadNothing) {
    album.tutorial->WallpapersTutorial().SetValue(TutorialProgressType::InProgress);
    popups::testing::Click(view->Button());
    // The scene ends while its clouds are still pending. Finish() then runs with the controller
    // gone, and no load step may follow.
    scope.Dispose();
    controller.reset();
    sceneChange.Finish();
    EXPECT_EQ(steps, std::vector<std::string>{"clouds"});
}

}  // namespace
