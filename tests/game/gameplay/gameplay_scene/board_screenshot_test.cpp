// The gameplay scene drawn by the SDL software renderer on the offscreen driver:
// the picture must show a board tray with the five first elements on its bottom
// row. The PNG is kept in the build folder for a person to look at.
#include <gtest/gtest.h>

#include "engine/render/sdl/sdl_renderer.hpp"
#include "game/gameplay/board/board_view.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"

namespace gameplay_scene::testing {
namespace {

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

    // Element pictures are opaque and bright where they stand; an empty cell shows
    // the dark tray.
    const auto pixels = renderer.ReadPixels();
    const auto& camera = world.scene->Resolve<GameCameraView>()->Camera();
    const auto& boardView = *world.scene->Resolve<board::BoardView>();
    const auto fit = renderer.Fit();
    auto brightness = [&](board::CellCoord cell) {
        const auto centre = boardView.CellCenter(cell);
        const auto screen = fit.ReferenceToWindow(camera.WorldToScreenPoint({centre.x, centre.y, 0}));
        const auto color = engine::gfx::Color::FromArgb(pixels.At(static_cast<int>(screen.x), static_cast<int>(screen.y)));
        return color.r + color.g + color.b;
    };
    for (int x = 0; x < 5; ++x) EXPECT_GT(brightness({x, 0}), brightness({x, 2}) + 0.3f) << x;
}

}  // namespace
}  // namespace gameplay_scene::testing
