// A real gameplay frame against its floor: level 5 with a chain held (lines,
// trails, the selection animation) is drawn by the engine at 1080x1920 on SDL's
// software renderer, and its own draw calls, recorded, are replayed in bare SDL2.
// Both run in turn on the same window, so the ratio holds on a busy machine.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/app/bare_replay.hpp"
#include "bench/app/draw_recording.hpp"
#include "bench/app/player_device.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/scene_drawer.hpp"
#include "engine/render/sdl/sdl_renderer.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void BM_GameplayFrameAgainstBareReplay(benchmark::State& state) {
    engine::render::sdl::SdlRenderer renderer({.width = 1080, .height = 1920, .offscreen = true});
    const bench::PlayerDevice device("gameplay_frame");
    auto application = device.Start(bench::PlayerDevice::Run::HeadlessFixedStep);
    for (int frame = 0; frame < bench::PlayerScript::KChainHeld; ++frame) application->Loop().Step();
    const auto roots = bench::DrawnRoots(*application);

    bench::DrawRecording recording;
    const auto list = engine::render::DrawList::Collect(roots);
    engine::render::SceneDrawer(recording, renderer.TextLayout()).Draw(list);
    const bench::BareReplay replay(SDL_GetRenderer(renderer.Window()), recording, renderer.Fit());

    double game = 0;
    double floor = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        renderer.BeginFrame();
        renderer.Draw(roots);
        renderer.EndFrame();
        const auto drawn = Clock::now();
        replay.Draw();
        const auto replayed = Clock::now();
        game += Seconds(drawn - start);
        floor += Seconds(replayed - drawn);
        state.SetIterationTime(Seconds(drawn - start));
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / iterations * 1e3;
    state.counters["floor_ms"] = floor / iterations * 1e3;
    state.counters["ratio"] = game / floor;
    state.counters["world_draws"] = static_cast<double>(std::ranges::count(
        list.Entries(), engine::render::DrawEntryKind::World, &engine::render::DrawEntry::kind));
    state.counters["copies"] = recording.Copies();
    state.counters["scaled_copies"] = recording.ScaledCopies();
    state.counters["Mpx"] = recording.CopiedMegapixels();
}
BENCHMARK(BM_GameplayFrameAgainstBareReplay)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
