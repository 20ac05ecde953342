// The gameplay scene drawn by the SDL software renderer on the offscreen driver:
// the picture must show the level's background filling the view, and over it a
// board tray with the five first elements on its bottom row. The PNG is kept in
// the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/art_kit.hpp"
#include "engine/render/sdl/sdl_renderer.hpp"
#include "game/gameplay/board/board_view.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"

namespace gameplay_scene::testing {
namespace {

using engine::gfx::Color;

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(GameplaySceneScreenshot, ShowsTheBoardWithItsFirstRow) {
    GameplayWorld world("GameplaySceneScreenshot");
    world.StartLevel();

    engine::render::sdl::WindowSettings settings;
    settings.offscreen = true;
    settings.width = 540;
    settings.height = 960;
    engine::render::sdl::SdlRenderer renderer(settings);
    renderer.BeginFrame();
    const auto roots = world.Roots();
    renderer.Draw(roots);
    renderer.EndFrame();
    const auto path = std::filesystem::path(FERNWICK_BINARY_DIR) / "screenshots" / "gameplay_board.png";
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(renderer.SaveScreenshot(path));

    const auto pixels = renderer.ReadPixels();
    auto pixel = [&](int x, int y) { return Color::FromArgb(pixels.At(x, y)); };
    auto& art = *world.application->Resolve<engine::assets::ArtKit>();

    // The level's picture covers the view: the window is half the reference screen
    // and the world's pictures are drawn at half size, so they meet pixel for pixel
    // wherever the board and the HUD leave the picture bare.
    const auto picture = art.Picture("background/level/1");
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->Width(), pixels.Width());
    for (auto [x, y] : {std::pair{180, 60}, {30, 200}, {510, 200}, {270, 930}}) {
        const Color expected = Color::FromArgb(picture->At(x, y));
        EXPECT_LT(Distance(pixel(x, y), expected), 0.06f) << x << "," << y;
    }

    // Element pictures are opaque where they stand, so a filled cell's centre shows
    // the element's own colour; an empty cell shows the tray over the picture.
    const auto element = art.Picture("element/1");
    ASSERT_NE(element, nullptr);
    const Color elementCentre = Color::FromArgb(element->At(element->Width() / 2, element->Height() / 2));
    const auto& camera = world.scene->Resolve<GameCameraView>()->Camera();
    const auto& boardView = *world.scene->Resolve<board::BoardView>();
    const auto fit = renderer.Fit();
    auto cellColor = [&](board::CellCoord cell) {
        const auto centre = boardView.CellCenter(cell);
        const auto screen = fit.ReferenceToWindow(camera.WorldToScreenPoint({centre.x, centre.y, 0}));
        return pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    for (int x = 0; x < 5; ++x) {
        EXPECT_LT(Distance(cellColor({x, 0}), elementCentre), 0.05f) << x;
        for (int y = 1; y < 5; ++y) EXPECT_GT(Distance(cellColor({x, y}), elementCentre), 0.3f) << x << "," << y;
    }
}

}  // namespace
}  // namespace gameplay_scene::testing
