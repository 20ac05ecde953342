/*
 * Checks timers, intervals and delays that the scheduler drives from the steps of a frame loop.
 * Nothing fires at subscription; values come out while a frame is stepped, so tests subscribe,
 * step a counted number of frames and look at the result. At the default rate a frame lasts 1/60
 * of a second, which turns durations into frame counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "engine/time/fake_clock.hpp"

using namespace engine;
using namespace engine::loop;

class FrameSchedulerTest : public ::testing::Test {
protected:
    // The loop must be declared before the reference taken from it. The scope comes last and so is
    // destroyed first, while the loop still exists.
    FrameLoop loop{{.fixedStep = true, .paced = false}};
    FrameScheduler& scheduler = loop.Scheduler();
    rx::CompositeDisposable scope;

    // Returns how many steps were taken, counting the one in which the flag became true, or -1 if
    // the limit ran out. It steps at least once, even when the flag is already set.
    int StepUntil(const bool& flag, int limit = 1000) {
        for (int frames = 1; frames <= limit; ++frames) {
            loop.Step();
            if (flag) return frames;
        }
        return -1;
    }
};

TEST_F(FrameSchedulerTest, ScaledTimerWaitsWhilePausedAndUnscaledDoesNot) {
    bool scaled = false, unscaled = false;
    scope.Add(scheduler.Timer(0.5, TimeKind::Scaled).Subscribe([&](rx::Unit) { scaled = true; }));
    scope.Add(scheduler.Timer(0.5, TimeKind::Unscaled).Subscribe([&](rx::Unit) { unscaled = true; }));
    loop.Time().SetTimeScale(0);
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_EQ(StepUntil(unscaled), 30);
    for (int i = 0; i < 100; ++i) loop.Step();
    EXPECT_FALSE(scaled);
    loop.Time().SetTimeScale(1);
    // The scaled timer made no progress in the 130 paused frames, so it still needs its full 30.
    EXPECT_EQ(StepUntil(scaled), 30);
}

TEST_F(FrameSchedulerTest, ZeroTimerFiresOnTheNextFrameNeverAtOnce) {
    bool fired = false;
    scope.Add(scheduler.Timer(0).Subscribe([&](rx::Unit) { fired = true; }));
    EXPECT_FALSE(fired);
    EXPECT_EQ(StepUntil(fired), 1);
}

TEST_F(FrameSchedulerTest, TimerSubscribedDuringAnUpdateStartsCountingNextFrame) {
    bool fired = false;
    rx::Disposable outer = scheduler.EveryUpdate().First().Subscribe([&](int64_t) {
        // The inner timer is subscribed in the middle of frame 1. That frame must not count, or a
        // one-frame timer could fire at once; it fires in frame 2.
        scope.Add(scheduler.TimerFrame(1).Subscribe([&](rx::Unit) { fired = true; }));
    });
    loop.Step();
    EXPECT_FALSE(fired);
    loop.Step();
    EXPECT_TRUE(fired);
}

TEST_F(FrameSchedulerTest, IntervalTicksEveryPeriodAndStopsWhenDisposed) {
    std::vector<int64_t> ticks;
    auto subscription = scheduler.Interval(0.1).Subscribe([&](int64_t n) { ticks.push_back(n); });
    // A period is 6 frames, so ticks fall due at frames 6, 12, 18, 24 and 30. The extra frame
    // absorbs rounding in the summed time.
    for (int i = 0; i < 31; ++i) loop.Step();  // a little over half a second
    EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2, 3, 4}));
    subscription->Dispose();
    for (int i = 0; i < 30; ++i) loop.Step();
    EXPECT_EQ(ticks.size(), 5u);
}

TEST_F(FrameSchedulerTest, DelayReEmitsLaterAndDisposalCancelsPendingValues) {
    rx::Subject<int> subject;
    std::vector<int> values;
    auto subscription = scheduler.Delay(subject.AsObservable(), 0.25).Subscribe([&](int v) { values.push_back(v); });
    subject.OnNext(1);
    // The delay of 0.25 seconds is 15 frames.
    for (int i = 0; i < 15; ++i) loop.Step();
    EXPECT_EQ(values, (std::vector<int>{1}));
    subject.OnNext(2);
    loop.Step();
    // The second value is one frame into its delay. Disposal must drop it and also detach from the
    // source subject, as the last check shows.
    subscription->Dispose();
    for (int i = 0; i < 30; ++i) loop.Step();
    EXPECT_EQ(values, (std::vector<int>{1}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(FrameSchedulerTest, DelayFrameWaitsTheGivenFrames) {
    rx::Subject<int> subject;
    std::vector<int64_t> frames;
    scope.Add(scheduler.DelayFrame(subject.AsObservable(), 3).Subscribe([&](int) {
        frames.push_back(loop.Time().FrameCount());
    }));
    subject.OnNext(0);
    for (int i = 0; i < 5; ++i) loop.Step();
    // The value was sent before the first step, so a wait of three frames ends in frame 3.
    EXPECT_EQ(frames, (std::vector<int64_t>{3}));
}

TEST_F(FrameSchedulerTest, WallClockTimersFollowTheDeviceClockNotGameTime) {
    using engine::time::DateTime;
    using engine::time::TimeSpan;
    engine::time::FakeClock clock(DateTime(2026, 1, 1, 12, 0, 0, engine::time::DateTimeKind::Utc), TimeSpan::Zero());
    bool atMoment = false, afterDelay = false;
    scope.Add(scheduler.TimerAt(clock, DateTime(2026, 1, 1, 13, 0, 0, engine::time::DateTimeKind::Utc))
                  .Subscribe([&](rx::Unit) { atMoment = true; }));
    scope.Add(scheduler.WallClockTimer(clock, TimeSpan::FromMinutes(30)).Subscribe([&](rx::Unit) { afterDelay = true; }));
    // Game time stands still from here on, so only the clock can make these timers fire.
    loop.Time().SetTimeScale(0);
    loop.Step();
    EXPECT_FALSE(afterDelay);
    // The clock now reads 12:31, past the half-hour delay but short of 13:00. The timers notice
    // the jump at the next step, not during Advance.
    clock.Advance(TimeSpan::FromMinutes(31));  // the app was in the background
    loop.Step();
    EXPECT_TRUE(afterDelay);
    EXPECT_FALSE(atMoment);
    clock.Advance(TimeSpan::FromHours(1));
    loop.Step();
    EXPECT_TRUE(atMoment);
}
