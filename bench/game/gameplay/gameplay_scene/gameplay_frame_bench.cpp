// One frame of the gameplay scene with a full board of 25 elements: ticks, tweens
// and every component's update (animators, particle trails), without drawing.
#include <benchmark/benchmark.h>

#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/selection/i_element_selection_model.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"

namespace {

void BM_GameplayFrameUpdate(benchmark::State& state) {
    gameplay_scene::testing::GameplayWorld world("bench_gameplay_frame");
    auto& savegame = *world.game->Resolve<savegame::Savegame>();
    savegame.Tutorial.ConnectTutorial = 0;
    for (int y = 0; y < 5; ++y) savegame.Board->Rows[static_cast<size_t>(y)].Elements = {1, 2, 1, 2, 1};
    world.StartLevel();
    // A chain is held, so its elements' selection animation plays meanwhile.
    auto selection = world.scene->Resolve<selection::IElementSelectionModel>();
    selection->OnMouseDown(world.Board().Elements()[0][0]);
    selection->OnMouseOver(world.Board().Elements()[0][1]);
    for (auto _ : state) world.loop.Step();
    state.counters["elements"] = static_cast<double>(world.ViewPool().ViewCount());
}
BENCHMARK(BM_GameplayFrameUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
