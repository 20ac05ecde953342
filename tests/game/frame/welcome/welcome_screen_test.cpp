#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/log_capture.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "game/composition/welcome/welcome_scene_builder.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "game/frame/transitions/cloud_transition_view.hpp"
#include "tests/game/frame/welcome/content_scenes_world.hpp"

namespace welcome {
namespace {

using content_scenes::testing::ContentScenesWorld;
using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::LogLine;
using scenes::SceneIndex;

// The welcome screen of a run, with an empty map behind it.
class WelcomeScreenTest : public ::testing::Test {
protected:
    WelcomeScreenTest() {
        world.Register(SceneIndex::WELCOME, InstallWelcomeScene);
        world.Load(SceneIndex::WELCOME);
    }

    // A press and release on the button itself, past whatever lies on top of it.
    void ClickPlayButton() {
        auto* button = world.SceneRoot(SceneIndex::WELCOME)
                           .Find("WelcomeScreenView/playButton")
                           ->GetComponent<engine::ui::Button>();
        const auto rect = button->GetNode().GetComponent<engine::scene::RectTransform>()->ScreenRect();
        engine::ui::PointerEvent press;
        press.position = press.pressPosition = {rect.x + rect.width / 2, rect.y + rect.height / 2};
        button->HandlePointerDown(press);
        button->HandlePointerUp(press);
    }

    // Frames of the cloud cover closing, at 60 frames a second, with a little to spare.
    static int CoverFrames() { return static_cast<int>(transitions::CloudTransitionView::KCoverTime * 60) + 5; }

    ContentScenesWorld world{{.name = ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                              .savedLevel = 1,
                              .savedCoins = 0,
                              .applicationBindings = {}}};
    std::shared_ptr<int> mapLoads = world.RegisterEmpty(SceneIndex::MAP);
};

TEST_F(WelcomeScreenTest, PlayClicksClosesTheCloudsLoadsTheMapBehindThemAndOpensThemAgain) {
    ASSERT_EQ(world.Play("0 tap WelcomeScreenView/playButton"), 0);
    EXPECT_EQ(world.audio->Count("click"), 1);
    EXPECT_TRUE(world.Clouds().Visible());
    EXPECT_EQ(*mapLoads, 0);

    ASSERT_TRUE(world.RunUntil([&] { return *mapLoads == 1; }, CoverFrames() + 5));
    EXPECT_FALSE(world.IsLoaded(SceneIndex::WELCOME));
    EXPECT_EQ(world.SceneLoading().CurrentSceneIndex().Value(), SceneIndex::MAP);
    EXPECT_TRUE(world.Clouds().Visible());

    ASSERT_TRUE(world.RunUntil([&] { return !world.Clouds().Visible(); }, 120));
    EXPECT_EQ(*mapLoads, 1);
}

// The cover catches every tap from the moment it appears.
TEST_F(WelcomeScreenTest, ATapWhileTheCloudsCloseLandsOnTheCover) {
    LogCapture log;
    ASSERT_EQ(world.Play("0 tap WelcomeScreenView/playButton\n10 tap WelcomeScreenView/playButton"), 0);
    EXPECT_EQ(world.audio->Count("click"), 1);
    EXPECT_TRUE(log.Lines().empty());
    world.RunFrames(CoverFrames() + 120);
    EXPECT_EQ(*mapLoads, 1);
}

// A click that reaches the button all the same (the cover is still drifting in)
// clicks again, but the second cover is refused and the map loads once.
TEST_F(WelcomeScreenTest, ASecondClickWhileTheCloudsCloseIsRefusedAndTheMapLoadsOnce) {
    LogCapture log;
    ASSERT_EQ(world.Play("0 tap WelcomeScreenView/playButton"), 0);
    world.RunFrames(10);
    ClickPlayButton();
    EXPECT_EQ(world.audio->Count("click"), 2);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error, "Fading animation is already in progress"}}));

    world.RunFrames(CoverFrames() + 120);
    EXPECT_EQ(*mapLoads, 1);
    EXPECT_EQ(world.SceneLoading().CurrentSceneIndex().Value(), SceneIndex::MAP);
    EXPECT_FALSE(world.Clouds().Visible());
}

}  // namespace
}  // namespace welcome
