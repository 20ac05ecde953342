// What one gameplay frame asks to be drawn, with the overlay camera drawing as it
// does in the game: the world once, through the gameplay camera, its pictures
// painted at the size they are shown.
#include <gtest/gtest.h>

#include <map>

#include "engine/render/draw_list.hpp"
#include "engine/render/screen_geometry.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"

namespace gameplay_scene::testing {
namespace {

using engine::render::DrawEntryKind;

// A board of 25 elements, the connect tutorial done.
void FillTheBoard(GameplayWorld& world) {
    auto& savegame = *world.game->Resolve<savegame::Savegame>();
    savegame.Tutorial.ConnectTutorial = 0;
    for (auto& row : savegame.Board->Rows) row.Elements = {1, 2, 1, 2, 1};
}

TEST(GameplayFrameDraws, EveryWorldRendererIsDrawnOnceThroughTheGameplayCamera) {
    GameplayWorld world("GameplayFrameDraws");
    FillTheBoard(world);
    world.StartLevel();

    const auto roots = world.Roots();
    const auto list = engine::render::DrawList::Collect(roots);
    const auto* gameplayCamera = &world.scene->Resolve<GameCameraView>()->Camera();
    ASSERT_EQ(list.Cameras().size(), 2u);  // the overlay camera draws the canvases above
    std::map<const engine::scene::Node*, int> draws;
    int worldDraws = 0;
    for (const auto& entry : list.Entries()) {
        if (entry.kind != DrawEntryKind::World) continue;
        ++worldDraws;
        ++draws[entry.node];
        EXPECT_EQ(entry.camera, gameplayCamera) << entry.node->Name();
    }
    for (const auto& [node, count] : draws) EXPECT_EQ(count, 1) << node->Name();
    // Each of the 25 elements: its glow, its picture and its trail; then the
    // level's picture and the board's tray and outline.
    EXPECT_EQ(worldDraws, 25 * 3 + 3);
}

TEST(GameplayFrameDraws, TheBoardAndItsElementsAreShownPixelForPixel) {
    GameplayWorld world("GameplayFramePixels");
    FillTheBoard(world);
    world.StartLevel();

    const auto roots = world.Roots();
    const auto list = engine::render::DrawList::Collect(roots);
    int shown = 0;
    for (const auto& entry : list.Entries()) {
        const auto* renderer = entry.node->GetComponent<engine::ui::SpriteRenderer>();
        // The level's picture covers the view whatever its size (the test kit paints it small).
        if (entry.kind != DrawEntryKind::World || !renderer || entry.node->Name() == "backgroundImage") continue;
        const auto draw = engine::render::QuadToSpriteDraw(engine::render::WorldSpriteQuad(*renderer, *entry.camera), {});
        EXPECT_NEAR(draw.dest.width, static_cast<float>(renderer->sprite.rect.width), 0.01f) << entry.node->Name();
        EXPECT_NEAR(draw.dest.height, static_cast<float>(renderer->sprite.rect.height), 0.01f) << entry.node->Name();
        ++shown;
    }
    EXPECT_EQ(shown, 25 * 2 + 2);  // each element's glow and picture, the tray and its rim
}

}  // namespace
}  // namespace gameplay_scene::testing
