/*
 * Tests single tweens run by a TweenManager: when they start, which clock they follow, how they
 * loop, pause, complete and die, and which callbacks run in what order. A tween reads its start
 * through a getter when its delay has passed, and writes through a setter on updates. Time moves
 * just when a test calls Update with a scaled and an unscaled step, or Run, which repeats equal
 * steps. The Tween handle may outlive both the tween and the manager, and its calls must then do
 * no harm.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

using namespace engine;
using namespace engine::tween;
using Strings = std::vector<std::string>;

namespace {

class TweenManagerTest : public test::TweenFixture {};

}  // namespace

TEST_F(TweenManagerTest, ReadsTheStartValueWhenTheDelayEndsNotWhenMade) {
    // Keeping the callback name in the log shows that OnStart waits for the delay as well.
    auto tween = MoveX(10, 1).SetDelay(0.5).OnStart(Log("start"));
    x = 4;
    manager.Update(0.25, 0.25);
    EXPECT_EQ(x, 4);
    EXPECT_TRUE(log.empty());
    x = 6;  // moved by something else during the delay
    manager.Update(0.25, 0.25);
    EXPECT_EQ(log, Strings{"start"});
    // The delay is used up exactly by this step, so the tween starts with no time elapsed and x
    // stays at the 6 it has just read.
    EXPECT_EQ(x, 6);
    manager.Update(0.5, 0.5);
    // Halfway from 6 to 10. A start value read at creation would give 5 instead.
    EXPECT_FLOAT_EQ(x, 8);
    EXPECT_DOUBLE_EQ(tween.Elapsed(), 0.5);
}

TEST_F(TweenManagerTest, NewTweensUseOutQuad) {
    // No ease is set here, so half the time gives 1 - 0.5 * 0.5 = 0.75 rather than 0.5.
    manager.To([this] { return x; }, [this](float v) { x = v; }, 1.0f, 1);
    manager.Update(0.5, 0.5);
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenManagerTest, UnscaledTweensRunWhileTheGameIsPausedAndScaledOnesWait) {
    float menu = 0;
    float game = 0;
    manager.To([&] { return menu; }, [&](float v) { menu = v; }, 1.0f, 1).SetEase(Ease::Linear).SetUnscaled(true);
    manager.To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1).SetEase(Ease::Linear);
    // The delayed call follows scaled time unless told otherwise; the true on the next one puts it
    // on the unscaled clock.
    auto delayed = manager.DelayedCall(0.5, Log("game call"));
    manager.DelayedCall(0.5, Log("menu call"), true);
    // Three frames add 0.75 s of unscaled time and no scaled time, enough for the menu call at 0.5
    // and none for the game call.
    for (int frame = 0; frame < 3; ++frame) manager.Update(0, 0.25);  // time scale 0
    EXPECT_FLOAT_EQ(menu, 0.75f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(log, Strings{"menu call"});
    EXPECT_TRUE(delayed.IsActive());
    manager.Update(0.5, 0.5);
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_EQ(log, (Strings{"menu call", "game call"}));
}

TEST_F(TweenManagerTest, SetUpdateAndSetUnscaledChooseTheSameClock) {
    MoveX(1, 1).SetUpdate(UpdateType::Unscaled);
    // Scaled time stands still, so x can reach 0.5 on the unscaled clock alone.
    manager.Update(0, 0.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

namespace {

struct LoopCase {
    std::string name;
    LoopType type;
    int loops;
    // Times count from the start of the tween, in rising order and in multiples of the 0.25 step
    // that Run uses.
    std::vector<std::pair<double, float>> timeline;  // time → x
    float end;
};

class LoopTest : public test::TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

}  // namespace

TEST_P(LoopTest, LoopsRestartOrComeBackAndCompleteOnceAtTheEnd) {
    const LoopCase& c = GetParam();
    auto tween = MoveX(10, 1).SetLoops(c.loops, c.type).OnComplete(Log("complete"));
    double now = 0;
    for (const auto& [time, value] : c.timeline) {
        Run(time - now);
        now = time;
        EXPECT_FLOAT_EQ(x, value) << "at " << time;
    }
    // Several loops may have ended by now, but OnComplete waits for the last one.
    EXPECT_TRUE(log.empty());
    // Runs out the remaining time at 1 s per loop; a count of 0 still plays once, hence the max.
    Run(std::max(c.loops, 1) - now);
    EXPECT_FLOAT_EQ(x, c.end);
    EXPECT_EQ(log, Strings{"complete"});
    EXPECT_FALSE(tween.IsActive());
}

// At 1.25 a restarting loop is a quarter into its second pass, 2.5, while a yoyo is a quarter of
// the way back, 7.5. An even yoyo count therefore ends at the start value and an odd one at the
// end value.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    testing::Values(LoopCase{"Restart", LoopType::Restart, 2, {{0.5, 5}, {1.25, 2.5}, {1.75, 7.5}}, 10},
                    LoopCase{"Yoyo", LoopType::Yoyo, 2, {{0.5, 5}, {1.25, 7.5}, {1.75, 2.5}}, 0},
                    LoopCase{"YoyoOdd", LoopType::Yoyo, 3, {{1.5, 5}, {2.25, 2.5}}, 10},
                    LoopCase{"ZeroMeansOnce", LoopType::Restart, 0, {}, 10}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenManagerTest, EndlessLoopsRunUntilCompletedWhichLandsOnTheEndValue) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        // Without this the second tween would start at the 10 left by the first and have no
        // distance to cover.
        x = 0;
        auto tween = MoveX(10, 1).SetLoops(-1, type).OnComplete(Log("complete"));
        Run(7.25);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_EQ(tween.Duration(), std::numeric_limits<double>::infinity());
        // Seven passes are done and the eighth is a quarter through. Under Yoyo the eighth runs
        // backwards, so x is 10 - 2.5 = 7.5.
        EXPECT_FLOAT_EQ(x, type == LoopType::Restart ? 2.5f : 7.5f);
        tween.Complete();
        // Completing an endless tween goes to its end value of 10, even when it was on its way
        // back.
        EXPECT_FLOAT_EQ(x, 10);
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_EQ(log, (Strings{"complete", "complete"}));
}

namespace {

struct KillCase {
    std::string name;
    // Seconds to run before the kill. With 0 Run makes no update at all, so the tween has not
    // started.
    double runFirst;
    bool complete;
    float expectedX;
    Strings expectedLog;
};

class KillTest : public test::TweenFixture, public ::testing::WithParamInterface<KillCase> {};

}  // namespace

TEST_P(KillTest, KillRunsOnKillAndWithCompletionJumpsToTheEndAndCompletesFirst) {
    const KillCase& c = GetParam();
    auto tween = MoveX(10, 1).OnStart(Log("start")).OnComplete(Log("complete")).OnKill(Log("kill"));
    Run(c.runFirst);
    tween.Kill(c.complete);
    EXPECT_FLOAT_EQ(x, c.expectedX);
    EXPECT_EQ(log, c.expectedLog);
    EXPECT_FALSE(tween.IsActive());
    // The tween is dead by now, so neither these calls nor more time may move x or run a callback
    // again.
    tween.Kill(true);
    tween.Complete();
    Run(2);
    EXPECT_FLOAT_EQ(x, c.expectedX);
    EXPECT_EQ(log, c.expectedLog);
}

// Completing a tween that has not begun still runs OnStart first, while killing it plainly runs
// OnKill alone.
INSTANTIATE_TEST_SUITE_P(Kills, KillTest,
                         testing::Values(KillCase{"Midway", 0.5, false, 5, {"start", "kill"}},
                                         KillCase{"MidwayCompleting", 0.5, true, 10, {"start", "complete", "kill"}},
                                         KillCase{"BeforeStart", 0, false, 0, {"kill"}},
                                         KillCase{"BeforeStartCompleting", 0, true, 10, {"start", "complete", "kill"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweenManagerTest, FinishingOnItsOwnCompletesThenKillsInThatOrder) {
    int updates = 0;
    auto tween = MoveX(10, 1).OnUpdate([&] { ++updates; }).OnComplete(Log("complete")).OnKill(Log("kill"));
    Run(1);
    // One second in steps of 0.25 makes four updates, the finishing one included.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(log, (Strings{"complete", "kill"}));
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, CallbacksAddUpInTheOrderGiven) {
    // Setting a callback again adds to the earlier ones instead of replacing them.
    MoveX(1, 0.5).OnComplete(Log("first")).OnComplete(Log("second")).OnKill(Log("kill 1")).OnKill(Log("kill 2"));
    Run(0.5);
    EXPECT_EQ(log, (Strings{"first", "second", "kill 1", "kill 2"}));
}

namespace {

struct SelfKillCase {
    std::string name;
    bool fromUpdate;  // else from OnStart
    bool complete;
    // A plain kill from OnUpdate leaves the first step's 2.5, and one from OnStart leaves x at 0
    // because no value has been written yet.
    float expectedX;
    Strings expectedLog;
};

class SelfKillTest : public test::TweenFixture, public ::testing::WithParamInterface<SelfKillCase> {};

}  // namespace

TEST_P(SelfKillTest, ATweenMayKillItselfFromItsOwnCallbacks) {
    const SelfKillCase& c = GetParam();
    Tween tween = MoveX(10, 1);
    // Captures the handle by reference, so tween must outlive the run, and copies the flag into
    // the lambda.
    auto killer = [&, complete = c.complete] {
        log.push_back("killing");
        tween.Kill(complete);
    };
    if (c.fromUpdate) tween.OnUpdate(killer);
    else tween.OnStart(killer);
    tween.OnComplete(Log("complete")).OnKill(Log("kill"));
    // Longer than the tween, so it would show up if a killed tween went on running.
    Run(1.5);
    EXPECT_FLOAT_EQ(x, c.expectedX);
    EXPECT_EQ(log, c.expectedLog);
    EXPECT_FALSE(tween.IsActive());
}

// Completing from OnUpdate logs "killing" twice: the jump to the end counts as an update and calls
// the same callback again. The kill nested in it must not complete the tween a second time.
INSTANTIATE_TEST_SUITE_P(
    SelfKills, SelfKillTest,
    testing::Values(SelfKillCase{"FromUpdate", true, false, 2.5, {"killing", "kill"}},
                    SelfKillCase{"FromUpdateCompleting", true, true, 10, {"killing", "killing", "complete", "kill"}},
                    SelfKillCase{"FromStart", false, false, 0, {"killing", "kill"}},
                    SelfKillCase{"FromStartCompleting", false, true, 10, {"killing", "complete", "kill"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenManagerTest, KillingInsideOnCompleteOrOnKillRunsEachCallbackOnce) {
    Tween tween = MoveX(10, 0.5);
    tween.OnComplete([&] {
        log.push_back("complete");
        // The tween is already completing, so this must not run OnComplete again; the kill inside
        // OnKill must likewise end without a loop.
        tween.Kill(true);
    });
    tween.OnKill([&] {
        log.push_back("kill");
        tween.Kill();
    });
    Run(1);
    EXPECT_EQ(log, (Strings{"complete", "kill"}));
}

TEST_F(TweenManagerTest, CallbacksMayKillOtherTweensAndMakeNewOnes) {
    float y = 0;
    Tween before = manager.To([&] { return y; }, [&](float v) { y = v; }, 10.0f, 1).SetEase(Ease::Linear);
    // Declared ahead of the callback that captures it and filled in after the middle tween is
    // made, so the callback touches one tween made before its own and one made after.
    Tween after;
    Tween made;
    MoveX(10, 1).OnUpdate([&] {
        before.Kill();
        after.Kill(true);
        // Core is empty until a tween has been assigned, so later updates do not make another.
        if (!made.Core()) made = MoveX(-1, 0).OnComplete(Log("made complete"));
    });
    after = manager.To([&] { return y; }, [&](float v) { y = v; }, 20.0f, 1).OnComplete(Log("after complete"));
    manager.Update(0.25, 0.25);
    EXPECT_FALSE(before.IsActive());
    EXPECT_FALSE(after.IsActive());
    // The completed tween sets y to its end value, over anything the killed one wrote.
    EXPECT_EQ(y, 20);
    EXPECT_TRUE(made.IsActive());  // made during the update: waits for the next one
    EXPECT_EQ(log, Strings{"after complete"});
    manager.Update(0.25, 0.25);
    EXPECT_EQ(log, (Strings{"after complete", "made complete"}));
}

TEST_F(TweenManagerTest, AZeroLengthTweenCompletesOnTheNextUpdateNeverWhenMade) {
    auto tween = MoveX(10, 0).OnComplete(Log("complete"));
    auto call = manager.DelayedCall(0, Log("call"));
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(tween.IsActive());
    // A zero step is enough. The two finish in the order they were made.
    manager.Update(0, 0);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(log, (Strings{"complete", "call"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenManagerTest, NegativeTimesCountAsZero) {
    auto tween = MoveX(10, -1).SetDelay(-2);
    // The duration, the delay and the time step are all negative and each is taken as zero, so the
    // tween finishes in this update.
    manager.Update(-1, -1);
    EXPECT_EQ(x, 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, RelativeTweensMoveByTheEndValueFromWhereTheyStart) {
    x = 3;
    MoveX(5, 1).SetRelative();
    Run(1);
    // The end value is added to the start, 3 + 5, where a normal tween would stop at 5.
    EXPECT_FLOAT_EQ(x, 8);
}

TEST_F(TweenManagerTest, PausedTweensHoldStillUntilPlayed) {
    auto tween = MoveX(10, 1).Pause();
    Run(0.5);
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Run(0.5);
    // The half second spent paused does not count, so x is at 5 rather than 10.
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenManagerTest, DurationCountsEveryLoopButNotTheDelay) {
    auto tween = MoveX(10, 0.5).SetDelay(1).SetLoops(3);
    // Three loops of 0.5 s; the 1 s delay is left out, and Elapsed leaves it out as well: 1.25 - 1
    // = 0.25.
    EXPECT_DOUBLE_EQ(tween.Duration(), 1.5);
    Run(1.25);
    EXPECT_DOUBLE_EQ(tween.Elapsed(), 0.25);
}

TEST_F(TweenManagerTest, TweensVectorsAndColoursThroughTheGetterType) {
    gfx::Vec2 v2{0, 0};
    gfx::Vec3 v3{0, 0, 0};
    gfx::Color color = gfx::Color::Black();
    manager.To([&] { return v2; }, [&](gfx::Vec2 v) { v2 = v; }, gfx::Vec2{2, 4}, 1).SetEase(Ease::Linear);
    manager.To([&] { return v3; }, [&](gfx::Vec3 v) { v3 = v; }, gfx::Vec3{2, 4, 6}, 1).SetEase(Ease::Linear);
    manager.To([&] { return color; }, [&](gfx::Color c) { color = c; }, gfx::Color::White().WithAlpha(0), 1)
        .SetEase(Ease::Linear);
    // The getter's type decides how values are mixed, so the int converts to float instead of
    // forcing whole-number steps.
    manager.To([this] { return x; }, [this](float v) { x = v; }, 3, 1);  // an int end value, tweened as float
    Run(0.5);
    EXPECT_EQ(v2, (gfx::Vec2{1, 2}));
    EXPECT_EQ(v3, (gfx::Vec3{1, 2, 3}));
    // Halfway between black and a fully transparent white. Alpha falls from 1 to 0 while the
    // colours rise, so the four channels meet at 0.5.
    EXPECT_EQ(color, (gfx::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    Run(0.5);
    EXPECT_EQ(x, 3);
}

TEST_F(TweenManagerTest, HandlesOutliveTheirTweensAndTheManager) {
    Tween tween;
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);  // an empty handle ignores everything
    {
        // The inner scope destroys this manager while the tween is half done and the handle
        // outside still refers to it.
        TweenManager local;
        tween = local.To([this] { return x; }, [this](float v) { x = v; }, 1.0f, 1).OnKill(Log("kill"));
        local.Update(0.5, 0.5);
    }
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.empty());  // a manager going away ends its tweens silently
    // Setters on a dead tween still return something to chain on, and do nothing.
    tween.SetDelay(1).Kill(true);
    tween.OnKill(Log("late kill"));  // tied to a dead tween: told at once
    EXPECT_EQ(log, Strings{"late kill"});
}

TEST_F(TweenManagerTest, ADeadTweenLetsGoOfWhatItsCallbacksCaptured) {
    auto owned = std::make_shared<float>(0);
    std::weak_ptr<float> watch = owned;
    auto tween = manager.To([owned] { return *owned; }, [owned](float v) { *owned = v; }, 1.0f, 0.5)
                     .OnComplete([owned] { *owned += 1; });
    // Drops the test's own reference, leaving the copies in the getter, the setter and the
    // completion callback as the owners.
    owned.reset();
    Run(0.5);
    // The handle still exists at this point, so it must not keep the captures alive after the
    // tween has ended.
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(tween.IsActive());
}
