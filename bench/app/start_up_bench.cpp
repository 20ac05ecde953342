// What a returning player waits for, on the real application in a 1080x1920
// window on SDL's software renderer: from the start to the first frame that shows
// the welcome screen, with the picture cache empty (cold) and filled by an
// earlier start (warm); and the longest frame while the player goes from the
// welcome screen to the map, into a level, back to the map and into it again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench/app/player_device.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

constexpr int KWelcomeFrameLimit = 600;

// Frames are paced to 60 a second as the running game paces them, so a start
// that needs many frames waits for them as a player would.
void BM_StartToWelcomeFrame(benchmark::State& state) {
    const bool warm = state.range(0) != 0;
    const bench::PlayerDevice device(warm ? "start_warm" : "start_cold");
    if (warm) device.Start(true);  // fills the cache
    int frames = 0;
    for (auto _ : state) {
        if (!warm) device.ForgetCaches();
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        const auto start = Clock::now();
        auto application = device.Start(true);
        auto next = Clock::now();
        for (frames = 1; frames <= KWelcomeFrameLimit; ++frames) {
            application->Loop().Step();
            if (bench::WelcomeScreenShown(*application)) break;
            next = std::max(next + period, Clock::now());
            std::this_thread::sleep_until(next);
        }
        state.SetIterationTime(Seconds(Clock::now() - start));
        if (frames > KWelcomeFrameLimit) state.SkipWithError("the welcome screen never showed");
        state.PauseTiming();
        application.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToWelcomeFrame)->ArgName("warm")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The frames are not paced: each one's own cost is what is measured.
void BM_WorstSceneSwitchFrame(benchmark::State& state) {
    const bench::PlayerDevice device("scene_switch");
    for (auto _ : state) {
        device.ForgetCaches();
        auto application = device.Start(true);
        double worst = 0;
        int worstFrame = 0;
        for (int frame = 1; frame <= bench::PlayerScript::KEnd; ++frame) {
            const auto start = Clock::now();
            application->Loop().Step();
            const double took = Seconds(Clock::now() - start);
            if (frame > bench::PlayerScript::KPressPlay && took > worst) {
                worst = took;
                worstFrame = frame;
            }
        }
        state.SetIterationTime(worst);
        state.counters["worst_frame"] = worstFrame;
        state.PauseTiming();
        application.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorstSceneSwitchFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
