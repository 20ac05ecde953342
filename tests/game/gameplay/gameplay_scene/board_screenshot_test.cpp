// The gameplay scene drawn by the SDL software renderer on the offscreen driver:
// the picture must show the level's background filling the view, and over it a
// board tray with the five first elements on its bottom row. The PNG is kept in
// the build folder for a person to look at.
#include <gtest/gtest.h>

#include "engine/assets/art_kit.hpp"
#include "game/gameplay/board/board_view.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"
#include "tests/support/screenshot.hpp"

namespace gameplay_scene::testing {
namespace {

using engine::gfx::Color;

using test_support::ColorDistance;

TEST(GameplaySceneScreenshot, ShowsTheBoardWithItsFirstRow) {
    GameplayWorld world("GameplaySceneScreenshot");
    world.StartLevel();

    const test_support::Screenshot shot(world.Roots(), "gameplay_board.png");
    ASSERT_TRUE(shot.Saved());

    auto& art = *world.application->Resolve<engine::assets::ArtKit>();

    // The level's picture covers the view: the window is half the reference screen
    // and the world's pictures are drawn at half size, so they meet pixel for pixel
    // wherever the board and the HUD leave the picture bare.
    const auto picture = art.Picture("background/level/1");
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->Width(), shot.Pixels().Width());
    for (auto [x, y] : {std::pair{180, 60}, {30, 200}, {510, 200}, {270, 930}}) {
        const Color expected = Color::FromArgb(picture->At(x, y));
        EXPECT_LT(ColorDistance(shot.At(x, y), expected), 0.06f) << x << "," << y;
    }

    // Element pictures are opaque where they stand, so a filled cell's centre shows
    // the element's own colour; an empty cell shows the tray over the picture.
    const auto element = art.Picture("element/1");
    ASSERT_NE(element, nullptr);
    const Color elementCentre = Color::FromArgb(element->At(element->Width() / 2, element->Height() / 2));
    const auto& camera = world.scene->Resolve<GameCameraView>()->Camera();
    const auto& boardView = *world.scene->Resolve<board::BoardView>();
    const auto fit = shot.Fit();
    auto cellColor = [&](board::CellCoord cell) {
        const auto centre = boardView.CellCenter(cell);
        const auto screen = fit.ReferenceToWindow(camera.WorldToScreenPoint({centre.x, centre.y, 0}));
        return shot.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    for (int x = 0; x < 5; ++x) {
        EXPECT_LT(ColorDistance(cellColor({x, 0}), elementCentre), 0.05f) << x;
        for (int y = 1; y < 5; ++y) EXPECT_GT(ColorDistance(cellColor({x, y}), elementCentre), 0.3f) << x << "," << y;
    }
}

}  // namespace
}  // namespace gameplay_scene::testing
