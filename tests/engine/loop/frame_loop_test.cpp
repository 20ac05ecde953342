/*
 * Drives a FrameLoop frame by frame with Step, or to its end with Run, and checks which work runs,
 * in what order, and how the clocks move. Every loop comes from MakeFixedLoop, so a frame lasts
 * one period of the target rate and the expected times can be worked out in advance. Add puts work
 * into a phase and returns the handle that takes it out again. Two clocks are compared: Time, the
 * game's, which Suspend halts, and DeviceTime, which goes on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/frame_loop.hpp"

using namespace engine;
using namespace engine::loop;

namespace {

// A limit of 0 sets no bound: a Run without one ends by Quit alone.
FrameLoop MakeFixedLoop(int64_t maxFrames = 0) { return FrameLoop({.fixedStep = true, .paced = false, .maxFrames = maxFrames}); }

}  // namespace

// The work is added in a shuffled order, so the order seen can come only from the phases. The
// EveryUpdate stream is not added to a phase, yet must land after Tick and before Tweens.
TEST(FrameLoop, RunsPhasesInOrderWithPerFrameStreamsBetweenTicksAndTweens) {
    auto loop = MakeFixedLoop();
    std::vector<std::string> order;
    std::vector<rx::Disposable> keep;
    keep.push_back(loop.Add(FramePhase::Render, [&] { order.push_back("render"); }));
    keep.push_back(loop.Add(FramePhase::Tweens, [&] { order.push_back("tweens"); }));
    keep.push_back(loop.Add(FramePhase::Input, [&] { order.push_back("input"); }));
    keep.push_back(loop.Add(FramePhase::Tick, [&] { order.push_back("tick"); }));
    keep.push_back(loop.Add(FramePhase::LateUpdate, [&] { order.push_back("late"); }));
    keep.push_back(loop.Scheduler().EveryUpdate().Subscribe([&](int64_t) { order.push_back("stream"); }));
    loop.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "tick", "stream", "tweens", "late", "render"}));
}

// With the scale at 0 and the rate at 30, the second frame adds 1/30 to unscaled time and nothing
// to scaled time: 1/60 + 1/30 = 0.05 against 1/60.
TEST(FrameLoop, FixedStepAdvancesExactlyOnePeriodAndTimeScaleOnlyScalesScaledTime) {
    auto loop = MakeFixedLoop();
    loop.Step();
    EXPECT_DOUBLE_EQ(loop.Time().DeltaTime(), 1.0 / 60);
    loop.Time().SetTimeScale(0);
    loop.SetTargetFrameRate(30);
    loop.Step();
    EXPECT_DOUBLE_EQ(loop.Time().DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(loop.Time().UnscaledDeltaTime(), 1.0 / 30);
    EXPECT_DOUBLE_EQ(loop.Time().Time(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(loop.Time().UnscaledTime(), 1.0 / 60 + 1.0 / 30);
    EXPECT_EQ(loop.Time().FrameCount(), 2);
    EXPECT_THROW(loop.Time().SetTimeScale(-1), std::invalid_argument);
}

TEST(FrameLoop, RunStopsAtTheFrameLimitOrOnQuit) {
    auto limited = MakeFixedLoop(5);
    limited.Run();
    EXPECT_EQ(limited.Time().FrameCount(), 5);

    auto loop = MakeFixedLoop();
    // The count has already gone up when Tick runs: the third frame sees 3 and quits, and the
    // total stays at 3. Counting after Tick would end at 4.
    auto quitter = loop.Add(FramePhase::Tick, [&] {
        if (loop.Time().FrameCount() == 3) loop.Quit();
    });
    loop.Run();
    EXPECT_EQ(loop.Time().FrameCount(), 3);
}

TEST(FrameLoop, FixedUpdatesFollowAccumulatedScaledTime) {
    auto loop = MakeFixedLoop();
    int fixedUpdates = 0;
    auto counter = loop.Add(FramePhase::FixedUpdate, [&] { ++fixedUpdates; });
    for (int i = 0; i < 60; ++i) loop.Step();  // one second
    // 60 frames of 1/60 make one second, in which about 50 updates mean a default step near 0.02.
    // The margin of 1 allows for rounding in the accumulated time.
    EXPECT_NEAR(fixedUpdates, 50, 1);
    loop.Time().SetTimeScale(0);
    const int before = fixedUpdates;
    for (int i = 0; i < 60; ++i) loop.Step();
    EXPECT_EQ(fixedUpdates, before);
}

TEST(FrameLoop, HalfSpeedWithHalfTheFixedStepKeepsSixtyFixedUpdatesASecond) {
    auto loop = MakeFixedLoop();
    // Sixty frames at half speed give 0.5 scaled seconds, and 0.5 / (1/120) = 60 updates.
    loop.Time().SetTimeScale(0.5);
    loop.Time().SetFixedDeltaTime(1.0 / 120);
    int fixedUpdates = 0;
    auto counter = loop.Add(FramePhase::FixedUpdate, [&] { ++fixedUpdates; });
    for (int i = 0; i < 60; ++i) loop.Step();
    EXPECT_NEAR(fixedUpdates, 60, 1);
    EXPECT_THROW(loop.Time().SetFixedDeltaTime(0), std::invalid_argument);
}

TEST(FrameLoop, WorkRemovedDuringAPhaseDoesNotRun) {
    auto loop = MakeFixedLoop();
    int secondRuns = 0;
    rx::Disposable second;
    auto first = loop.Add(FramePhase::Tick, [&] { second->Dispose(); });
    second = loop.Add(FramePhase::Tick, [&] { ++secondRuns; });
    loop.Step();
    EXPECT_EQ(secondRuns, 0);
}

TEST(FrameLoop, WorkAddedDuringAPhaseFirstRunsInTheNextFrame) {
    auto loop = MakeFixedLoop();
    int addedRuns = 0;
    rx::Disposable added;
    auto adder = loop.Add(FramePhase::Tick, [&] {
        // The second frame finds the handle set and adds nothing, so the single run counted comes
        // from the first frame's addition.
        if (!added) added = loop.Add(FramePhase::Tick, [&] { ++addedRuns; });
    });
    loop.Step();
    EXPECT_EQ(addedRuns, 0);
    loop.Step();
    EXPECT_EQ(addedRuns, 1);
}

TEST(FrameLoop, ASuspendedGameStandsStillWhileInputDeviceTimersAndRenderGoOn) {
    auto loop = MakeFixedLoop();
    std::vector<std::string> phases;
    std::vector<rx::Disposable> keep;
    for (auto [phase, name] : {std::pair{FramePhase::Input, "input"}, {FramePhase::FixedUpdate, "fixed"},
                               {FramePhase::Tick, "tick"}, {FramePhase::Update, "update"},
                               {FramePhase::Tweens, "tweens"}, {FramePhase::LateUpdate, "late"},
                               {FramePhase::Render, "render"}}) {
        keep.push_back(loop.Add(phase, [&phases, name] { phases.push_back(name); }));
    }
    keep.push_back(loop.Scheduler().EveryUpdate().Subscribe([&](int64_t) { phases.push_back("game timers"); }));
    int deviceSeconds = 0;
    keep.push_back(loop.DeviceScheduler().Interval(1, TimeKind::Unscaled).Subscribe([&](int64_t) { ++deviceSeconds; }));
    loop.Step();

    auto ad = loop.Suspend();
    auto minimised = loop.Suspend();
    phases.clear();
    loop.Step();
    EXPECT_EQ(phases, (std::vector<std::string>{"input", "render"}));
    // With the step above this makes 120 suspended frames, and 121 on the device clock with the
    // one before: 121/60 is just over two seconds, so the one-second interval fires twice.
    for (int i = 0; i < 119; ++i) loop.Step();
    EXPECT_EQ(loop.Time().FrameCount(), 1);
    EXPECT_DOUBLE_EQ(loop.Time().UnscaledTime(), 1.0 / 60);
    EXPECT_EQ(loop.DeviceTime().FrameCount(), 121);
    EXPECT_EQ(deviceSeconds, 2) << "the device's timers count real time";

    // Were the repeated call counted as a second release, it would use up the other handle's hold
    // and the game would resume too early.
    ad->Dispose();
    ad->Dispose();  // once is enough
    loop.Step();
    EXPECT_TRUE(loop.Suspended()) << "until every handle is given back";
    minimised->Dispose();
    phases.clear();
    loop.Step();
    EXPECT_FALSE(loop.Suspended());
    EXPECT_EQ(phases, (std::vector<std::string>{"input", "fixed", "tick", "game timers", "update", "tweens", "late",
                                                "render"}));
    EXPECT_EQ(loop.Time().FrameCount(), 2);
    EXPECT_DOUBLE_EQ(loop.Time().UnscaledDeltaTime(), 1.0 / 60) << "no catching up on the time away";
}

// The limit goes by device frames; by the game's count, which stays at 0, Run would not end.
TEST(FrameLoop, TheFrameLimitCountsSuspendedFrames) {
    auto loop = MakeFixedLoop(5);
    auto suspended = loop.Suspend();
    loop.Run();
    EXPECT_EQ(loop.DeviceTime().FrameCount(), 5);
    EXPECT_EQ(loop.Time().FrameCount(), 0);
}
