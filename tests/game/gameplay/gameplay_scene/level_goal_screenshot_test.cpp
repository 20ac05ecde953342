// The goal banner drawn by the SDL software renderer on the offscreen driver while
// it holds at the middle of the screen: its ribbon and the picture of the element
// to collect must show over the board. The PNG is kept in the build folder for a
// person to look at.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/art_kit.hpp"
#include "game/gameplay/gameplay_scene/level_goal_controller.hpp"
#include "game/gameplay/gameplay_scene/level_goal_view.hpp"
#include "game/gameplay/tutorial/connect_tutorial_type.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"
#include "tests/support/screenshot.hpp"

namespace gameplay_scene::testing {
namespace {

using engine::gfx::Color;

using test_support::ColorDistance;

// The first level asks for twelve of level 5, which a new board never holds.
std::string Levels() {
    std::ifstream in(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content" / "levels.json");
    auto json = nlohmann::json::parse(in);
    auto& first = json["chapters"][0]["levels"][0];
    first["targetLevel"] = 5;
    first["targetAmount"] = 12;
    return json.dump();
}

TEST(LevelGoalScreenshot, ShowsTheRibbonWithTheGoalsElementOverTheBoard) {
    GameplayWorld world("LevelGoalScreenshot", Levels());
    world.Tutorial().ConnectTutorial().SetValue(tutorial::ConnectTutorialType::Finished);
    world.LoadScene();
    for (int i = 0; i < 300 && world.LevelStarts() == 0; ++i) world.RunFrames(1);
    ASSERT_EQ(world.LevelStarts(), 1);
    // Slid in, holding.
    world.RunFrames(static_cast<int>(LevelGoalController::KMoveDuration * world.loop.TargetFrameRate()) + 10);
    auto* node = world.viewsRoot->Find("LevelGoalViewPool/LevelGoalView");
    ASSERT_NE(node, nullptr);
    auto& banner = *node->GetComponent<LevelGoalView>();
    ASSERT_TRUE(node->ActiveInHierarchy());
    EXPECT_EQ(banner.GoalText(), "Collect 12 Elements");

    const test_support::Screenshot shot(world.Roots(), "gameplay_level_goal.png");
    ASSERT_TRUE(shot.Saved());

    auto& art = *world.application->Resolve<engine::assets::ArtKit>();

    // The ribbon's band near its right end, clear of the icon and the text.
    const auto ribbon = art.Picture("ribbon/default");
    ASSERT_NE(ribbon, nullptr);
    const auto content = banner.ContentTransform().ScreenRect();
    const int bandX = ribbon->Width() * 715 / 800;
    const int bandY = ribbon->Height() * 88 / 180;
    const Color band = Color::FromArgb(ribbon->At(bandX, bandY));
    const engine::gfx::Vec2 bandPoint{
        content.x + content.width * static_cast<float>(bandX) / static_cast<float>(ribbon->Width()),
        content.y + content.height * static_cast<float>(bandY) / static_cast<float>(ribbon->Height())};
    EXPECT_LT(ColorDistance(shot.AtReference(bandPoint), band), 0.1f);

    // The goal's element in the icon.
    const auto element = art.Picture("element/5");
    ASSERT_NE(element, nullptr);
    const Color elementCentre = Color::FromArgb(element->At(element->Width() / 2, element->Height() / 2));
    const auto* icon = node->Find("content/goalIcon");
    ASSERT_NE(icon, nullptr);
    const auto iconCentre = icon->GetComponent<engine::scene::RectTransform>()->ScreenRect().Center();
    EXPECT_LT(ColorDistance(shot.AtReference(iconCentre), elementCentre), 0.1f);
}

}  // namespace
}  // namespace gameplay_scene::testing
