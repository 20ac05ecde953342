/*
 * Tests sequences, which place tweens, intervals, callbacks and other sequences on one shared
 * timeline. Tweens made by the fixture are handed to a sequence, which from then on drives their
 * time, so updates reach them through it. The callbacks write to the fixture's log, which shows
 * the order things ran in, while x, y and z show how far the tweens got. A sequence must be filled
 * before the first update that starts it; later additions throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/tween/tween_fixture.hpp"

using namespace engine::tween;
using Strings = std::vector<std::string>;

namespace {

class SequenceTest : public test::TweenFixture {
protected:
    Tween MoveY(float to, double duration) {
        return manager.To([this] { return y; }, [this](float v) { y = v; }, to, duration).SetEase(Ease::Linear);
    }
    Tween MoveZ(float to, double duration) {
        return manager.To([this] { return z; }, [this](float v) { z = v; }, to, duration).SetEase(Ease::Linear);
    }

    float y = 0;
    float z = 0;
};

struct Frame {
    double time;
    float x, y, z;
    // Number of log entries expected by this time, so a callback that runs early or late is
    // caught.
    size_t logged;
};

}  // namespace

TEST_F(SequenceTest, LaysOutAppendJoinInsertIntervalsAndCallbacks) {
    // Append places an item at the current end, Join at the start of the item appended before it,
    // and Insert at a stated time. The inserted pieces finish before 2.5 and so do not lengthen
    // the sequence.
    auto sequence = manager.CreateSequence()
                        .Append(MoveX(1, 1))            // 0 – 1
                        .Join(MoveY(2, 0.5))            // 0 – 0.5
                        .AppendInterval(0.5)            // to 1.5
                        .AppendCallback(Log("at 1.5"))  // 1.5
                        .Insert(0.25, MoveZ(4, 0.5))    // 0.25 – 0.75
                        .Append(MoveX(3, 1))            // 1.5 – 2.5, from where the first left x
                        .InsertCallback(0.5, Log("at 0.5"))
                        .OnComplete(Log("done"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.5);
    const Frame frames[] = {
        {0.25, 0.25f, 1, 0, 0}, {0.5, 0.5f, 2, 2, 1},    {0.75, 0.75f, 2, 4, 1}, {1.25, 1, 2, 4, 1},
        {1.5, 1, 2, 4, 2},      {2.0, 2, 2, 4, 2},       {2.5, 3, 2, 4, 3},
    };
    double now = 0;
    for (const Frame& frame : frames) {
        // Run takes a length of time, not a moment, so the time already covered is subtracted. The
        // frame times are multiples of its 0.25 step.
        Run(frame.time - now);
        now = frame.time;
        EXPECT_FLOAT_EQ(x, frame.x) << "at " << frame.time;
        EXPECT_FLOAT_EQ(y, frame.y) << "at " << frame.time;
        EXPECT_FLOAT_EQ(z, frame.z) << "at " << frame.time;
        EXPECT_EQ(log.size(), frame.logged) << "at " << frame.time;
    }
    EXPECT_EQ(log, (Strings{"at 0.5", "at 1.5", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ALongStepRunsEverythingPassedInTimeOrder) {
    manager.CreateSequence()
        .Append(MoveX(1, 1).OnStart(Log("x start")).OnComplete(Log("x done")))
        .InsertCallback(0.5, Log("at 0.5"))
        .Insert(0.25, MoveY(1, 0.5).OnStart(Log("y start")))
        .AppendCallback(Log("at end"))
        .OnStart(Log("sequence start"))
        .OnComplete(Log("sequence done"));
    manager.Update(5, 5);
    // Items run by start time, and a tween passed completely plays to its end before the next item
    // starts. That is why "x done", due at 1, comes before "y start", due at 0.25.
    EXPECT_EQ(log, (Strings{"sequence start", "x start", "x done", "y start", "at 0.5", "at end", "sequence done"}));
}

TEST_F(SequenceTest, ATweenInsideStartsWhenTheSequenceReachesItAfterTheSequenceDelay) {
    manager.CreateSequence().SetDelay(1).AppendInterval(0.5).Append(MoveX(10, 1).OnStart(Log("start")));
    Run(1.25);
    // Set at 1.25, before the tween's start at 1 + 0.5 = 1.5, so this is the start value it must
    // read. Half a second later x is 4 + (10 - 4) / 2 = 7.
    x = 4;
    Run(0.25);
    EXPECT_EQ(log, Strings{"start"});
    EXPECT_EQ(x, 4);
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 7);
}

TEST_F(SequenceTest, RestartLoopsRewindTheInsideAndRunCallbacksEveryLoop) {
    int calls = 0;
    auto sequence = manager.CreateSequence()
                        .Append(MoveX(10, 1))
                        .AppendCallback([&] { ++calls; })
                        .SetLoops(2)
                        .OnComplete(Log("done"));
    Run(1.5);
    // Half a second into the second pass. The tween goes from 0 again; had it read its start anew,
    // it would run from 10 to 10 and x would stay at 10.
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_EQ(calls, 1);
    Run(0.5);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log, Strings{"done"});
}

TEST_F(SequenceTest, YoyoLoopsPlayTheInsideBackwards) {
    manager.CreateSequence().Append(MoveX(10, 1)).Append(MoveX(20, 1)).SetLoops(2, LoopType::Yoyo);
    Run(2.5);
    // Each pass lasts 2 s, so this is half a second into the way back: 20 down to 15.
    EXPECT_FLOAT_EQ(x, 15);
    Run(1);
    // 1.5 s back: the second tween is fully undone and the first is halfway undone.
    EXPECT_FLOAT_EQ(x, 5);
    Run(0.5);
    EXPECT_EQ(x, 0);
}

TEST_F(SequenceTest, YoyoLoopsRunCallbacksOnEveryForwardPass) {
    int calls = 0;
    manager.CreateSequence()
        .AppendCallback([&] { ++calls; })
        .Append(MoveX(10, 1))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3, LoopType::Yoyo);
    Run(1.75);
    EXPECT_EQ(calls, 2);  // forward, then nothing on the way back
    Run(1.25);
    // The third pass goes forward again and runs both callbacks once more, 2 + 2. With an odd
    // number of passes x ends at 10.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(x, 10);
}

TEST_F(SequenceTest, TheSequenceEaseWarpsTheTimeOfEverythingInside) {
    manager.CreateSequence().Append(MoveX(8, 1)).SetEase(Ease::InCubic);
    Run(0.5);
    // InCubic turns half the time into 0.5^3 = 0.125, and the linear tween inside then gives 8 *
    // 0.125 = 1.
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(SequenceTest, SequencesNestWithTheirOwnLoopsAndOffsets) {
    // Three reels: each blurs while it spins ten fast passes, then settles with an
    // overshoot; reel c starts 0.3 c s after the first.
    float reels[3] = {0, 0, 0};
    bool blurred[3] = {false, false, false};
    auto outer = manager.CreateSequence().OnComplete(Log("done"));
    for (int c = 0; c < 3; ++c) {
        // Both tweens of a reel read their start from here, so each runs from 0 whatever the reel
        // last showed.
        auto fromZero = [] { return 0.0f; };
        // c is captured by value because the loop variable is gone by the time the setter runs.
        auto setReel = [&reels, c](float v) { reels[c] = v; };
        // Ten passes take 1.2, 1.7 and 2.2 s for the three reels.
        const double pass = (1.2 + 0.5 * c) / 10;
        auto inner = manager.CreateSequence()
                         .AppendCallback([&blurred, c] { blurred[c] = true; })
                         .Append(manager.To(fromZero, setReel, 5.0f, pass).SetEase(Ease::Linear).SetLoops(10))
                         .AppendCallback([&blurred, c] { blurred[c] = false; })
                         .Append(manager.To(fromZero, setReel, 5.0f, 1).SetEase(Ease::OutBack, 1.1));
        outer.Insert(0.3 * c, inner);
    }
    // The last reel sets the length: it starts at 0.6, spins for 2.2 and settles for 1, which
    // makes 3.8.
    EXPECT_NEAR(outer.Duration(), 3.8, 1e-9);
    // Nested sequences and tweens belong to the outer one and are not counted separately.
    EXPECT_EQ(manager.ActiveCount(), 1u);
    constexpr double kStep = 1.0 / 32;
    Run(1, kStep);
    EXPECT_TRUE(blurred[0] && blurred[1] && blurred[2]);
    Run(0.75, kStep);  // the first reel stopped blurring at 1.2 s, the others spin on
    EXPECT_FALSE(blurred[0]);
    EXPECT_TRUE(blurred[1] && blurred[2]);
    EXPECT_GT(reels[0], 5);  // settling beyond its stop
    // One step from 1.75 to 4.25, past the end, which must finish the remaining spins, unblur the
    // reels and leave them on their stops.
    manager.Update(2.5, 2.5);
    EXPECT_EQ(reels[0], 5);
    EXPECT_EQ(reels[1], 5);
    EXPECT_EQ(reels[2], 5);
    EXPECT_FALSE(blurred[2]);
    EXPECT_EQ(log, Strings{"done"});
}

namespace {

struct SequenceKillCase {
    std::string name;
    bool complete;
    float expectedX;
    Strings expectedLog;
};

// Combines the sequence helpers with parameters, so TEST_P can use MoveX, Log and manager
// directly.
class SequenceKillTest : public SequenceTest, public ::testing::WithParamInterface<SequenceKillCase> {};

}  // namespace

TEST_P(SequenceKillTest, KillingASequenceKillsWhatItHolds) {
    const SequenceKillCase& c = GetParam();
    // The handles are kept so the test can check the tweens themselves after their sequence is
    // gone.
    auto first = MoveX(1, 1).OnComplete(Log("first done")).OnKill(Log("first kill"));
    auto second = MoveX(3, 1).OnComplete(Log("second done")).OnKill(Log("second kill"));
    auto sequence = manager.CreateSequence()
                        .Append(first)
                        .AppendCallback(Log("between"))
                        .Append(second)
                        .OnComplete(Log("done"))
                        .OnKill(Log("kill"));
    Run(0.5);
    // Without completion x stays at 0.5 and just the kill callbacks run, those of the tweens
    // first. With completion the rest plays in order, including "between", and the kills follow
    // once all completions are done.
    sequence.Kill(c.complete);
    EXPECT_FLOAT_EQ(x, c.expectedX);
    EXPECT_EQ(log, c.expectedLog);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    Run(2);
    EXPECT_EQ(log, c.expectedLog);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

// The last argument names each case by its own name field, so names must be unique and valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Kills, SequenceKillTest,
    testing::Values(SequenceKillCase{"Stopping", false, 0.5, {"first kill", "second kill", "kill"}},
                    SequenceKillCase{"Completing",
                                     true,
                                     3,
                                     {"first done", "between", "second done", "done", "first kill", "second kill",
                                      "kill"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SequenceTest, TweensInsideFollowTheirSequenceNotTheirOwnControls) {
    auto inside = MoveX(10, 1).SetUnscaled(true);
    manager.CreateSequence().Append(inside);
    // Ignored, as is the pause below, because the tween now belongs to the sequence.
    inside.Kill(true);
    inside.Pause();
    manager.Update(0.5, 0);  // the sequence runs on scaled time
    EXPECT_TRUE(inside.IsActive());
    EXPECT_FLOAT_EQ(x, 5);
}

TEST_F(SequenceTest, AnEndlessTweenInsideIsPlayedOnce) {
    auto sequence = manager.CreateSequence().Append(MoveX(10, 1).SetLoops(-1)).AppendCallback(Log("after"));
    // The loop count of -1 is reduced to one pass; otherwise the callback after it would have no
    // time to run at.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1);
    Run(1);
    EXPECT_EQ(log, Strings{"after"});
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AnEmptyOrCallbackOnlySequenceCompletesOnTheNextUpdate) {
    auto sequence = manager.CreateSequence().AppendCallback(Log("call")).OnComplete(Log("done"));
    // Building a sequence runs nothing, even callbacks placed at time zero.
    EXPECT_TRUE(log.empty());
    manager.Update(0, 0);
    EXPECT_EQ(log, (Strings{"call", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromACallbackInsideStopsTheRest) {
    Sequence sequence = manager.CreateSequence();
    // The lambda uses the variable by reference, so the handle must exist before the callback is
    // added and outlive the run. Both callbacks are due at time 0, yet the kill in the first keeps
    // the second from running.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Log("never")).OnKill(Log("kill"));
    Run(1);
    EXPECT_EQ(log, Strings{"kill"});
}

TEST_F(SequenceTest, RefusesToChangeOnceStartedAndToHoldWhatItCannot) {
    auto started = manager.CreateSequence().AppendInterval(1);
    auto running = MoveY(1, 1);
    // Starts both the sequence and the loose tween, which the checks below rely on.
    manager.Update(0.25, 0.25);
    // std::logic_error means the sequence itself can't be changed now; std::invalid_argument below
    // means the item offered can't be held.
    EXPECT_THROW(started.Append(MoveX(1, 1)), std::logic_error);
    EXPECT_THROW(started.AppendCallback([] {}), std::logic_error);

    auto open = manager.CreateSequence();
    auto other = manager.CreateSequence();
    auto taken = MoveX(1, 1);
    other.Append(taken);
    auto dead = MoveX(1, 1);
    dead.Kill();
    // The refusals in turn: held by another sequence, already dead, already started, an empty
    // handle, and the sequence itself.
    EXPECT_THROW(open.Append(taken), std::invalid_argument);
    EXPECT_THROW(open.Append(dead), std::invalid_argument);
    EXPECT_THROW(open.Append(running), std::invalid_argument);
    EXPECT_THROW(open.Append(Tween()), std::invalid_argument);
    EXPECT_THROW(open.Append(open), std::invalid_argument);
    // Makes open the parent of other, so the next append would close a circle.
    open.Append(other);
    EXPECT_THROW(other.Append(open), std::invalid_argument);  // would hold itself
    EXPECT_THROW(Sequence().AppendInterval(1), std::logic_error);
}
