// What a player resting on the map costs the device: the real application in a
// 1080x1920 window on SDL's software renderer, the map shown and settled, nothing
// touched, frames paced to 60 a second. "core_share" is the process's processor
// time (every thread) over the time that passed.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/app/player_device.hpp"

namespace {

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// From the play button's press the map has this long to come in and settle; the
// rest is measured before the script presses the level.
constexpr int KSettled = bench::PlayerScript::KPressPlay + 150;
constexpr int KMeasuredUntil = bench::PlayerScript::KPressLevel - 5;

void BM_MapAtRest(benchmark::State& state) {
    const bench::PlayerDevice device("map_at_rest");
    for (auto _ : state) {
        auto application = device.Start(bench::PlayerDevice::Run::Windowed);
        bench::FramePacer pacer;
        for (int frame = 1; frame < KSettled; ++frame, pacer.Wait()) pacer.Step(*application);
        const auto wallStart = std::chrono::steady_clock::now();
        const double processStart = ProcessSeconds();
        for (int frame = KSettled; frame < KMeasuredUntil; ++frame, pacer.Wait()) pacer.Step(*application);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        if (!bench::SceneShown(*application, "Map")) state.SkipWithError("the map was not shown");
        state.SetIterationTime(wall.count());
        state.counters["core_share"] = (ProcessSeconds() - processStart) / wall.count();
        state.PauseTiming();
        application.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MapAtRest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
