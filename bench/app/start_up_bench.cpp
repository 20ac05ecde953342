// What a returning player waits for, on the real application in a 1080x1920
// window on SDL's software renderer: from the start to the first frame that shows
// the welcome screen, with the picture cache empty (cold) and filled by an
// earlier start (warm); and the longest frame while the player goes from the
// welcome screen to the map, into a level, back to the map and into it again.
#include <benchmark/benchmark.h>

#include <chrono>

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
    using Run = bench::PlayerDevice::Run;
    if (warm) {  // an earlier start fills the cache
        auto earlier = device.Start(Run::Windowed);
        bench::FramePacer pacer;
        for (pacer.Step(*earlier); !bench::WelcomeScreenShown(*earlier); pacer.Step(*earlier)) pacer.Wait();
    }
    int frames = 0;
    for (auto _ : state) {
        if (!warm) device.ForgetCaches();
        const auto start = Clock::now();
        auto application = device.Start(Run::Windowed);
        bench::FramePacer pacer;
        for (frames = 1; frames <= KWelcomeFrameLimit; ++frames) {
            pacer.Step(*application);
            if (bench::WelcomeScreenShown(*application)) break;
            pacer.Wait();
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

// Paced frames on real time, each one's own cost measured, on a cold cache; and
// the peak resident memory of the run.
void BM_WorstSceneSwitchFrame(benchmark::State& state) {
    const bench::PlayerDevice device("scene_switch");
    for (auto _ : state) {
        device.ForgetCaches();
        bench::ResetPeakMemory();
        auto application = device.Start(bench::PlayerDevice::Run::Windowed);
        double worst = 0;
        int worstFrame = 0;
        bench::FramePacer pacer;
        for (int frame = 1; frame <= bench::PlayerScript::KEnd; ++frame, pacer.Wait()) {
            const double took = pacer.Step(*application);
            if (frame > bench::PlayerScript::KPressPlay && took > worst) {
                worst = took;
                worstFrame = frame;
            }
        }
        state.SetIterationTime(worst);
        state.counters["worst_frame"] = worstFrame;
        state.counters["peak_MiB"] = bench::PeakMemoryMiB();
        state.PauseTiming();
        application.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorstSceneSwitchFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
