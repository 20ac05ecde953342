/*
 * Checks handles that tie a tween's life to a disposable, and the groups that dispose several
 * items together. Ending works both ways: disposing the handle kills its tween, and a tween that
 * completes or is killed ends its handle. The fixture's tweens write "complete" and "kill" to a
 * shared event list and Watched adds "disposal", so the tests can compare the exact order and
 * catch anything that runs twice.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/tweens/animation_disposable.hpp"
#include "game/frame/tweens/tween_disposable.hpp"

using engine::rx::MakeDisposable;
using tweens::AnimationDisposable;
using tweens::OnDisposal;
using tweens::ToDisposable;

namespace {

class TweenDisposableTest : public ::testing::Test {
protected:
    // A one-second tween of `value` from 0 to 10 that records its completions and kills.
    engine::tween::Tween MakeTween() {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0)
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
    void Advance(double seconds) { tweens.Update(seconds, seconds); }
    // The flag decides whether disposing the handle first completes the tween or just kills it
    // where it is.
    tweens::TweenDisposablePtr Watched(const engine::tween::Tween& tween, bool complete) {
        auto handle = ToDisposable(tween, complete);
        OnDisposal(handle, [this] { events.push_back("disposal"); });
        return handle;
    }

    engine::tween::TweenManager tweens;
    float value = 0;
    std::vector<std::string> events;
};

TEST_F(TweenDisposableTest, TweenThatCompletesOnItsOwnEndsItsHandleOnce) {
    auto handle = Watched(MakeTween(), false);
    Advance(0.5);
    EXPECT_TRUE(handle->TweenIsActive());
    Advance(0.6);
    EXPECT_FALSE(handle->TweenIsActive());
    // The tween ended at 1.0 s and took the handle with it, so this call must add no event.
    handle->Dispose();
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill", "disposal"}));
}

TEST_F(TweenDisposableTest, DisposingKillsWithOrWithoutCompletion) {
    struct Case {
        bool complete;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{true, {"complete", "kill", "disposal"}}, Case{false, {"kill", "disposal"}}}) {
        // Both cases share the fixture, so the value and the events start afresh.
        value = 0;
        events.clear();
        auto handle = Watched(MakeTween(), c.complete);
        Advance(0.5);
        // Read from the tween instead of assumed to be 5, so the test does not depend on the
        // easing.
        const float halfway = value;
        ASSERT_GT(halfway, 0);
        ASSERT_LT(halfway, 10);
        handle->Dispose();
        handle->Dispose();
        // Time goes on after the kill to show that the value no longer moves.
        Advance(1);
        // Completion jumps to the end; otherwise the value stays where the kill found it.
        EXPECT_FLOAT_EQ(value, c.complete ? 10.0f : halfway) << c.complete;
        EXPECT_EQ(events, c.events) << c.complete;
        EXPECT_FALSE(handle->TweenIsActive());
    }
}

TEST_F(TweenDisposableTest, KillFromElsewhereEndsTheHandleEvenWhenNobodyHoldsIt) {
    auto tween = MakeTween();
    int disposed = 0;
    // The handle is a temporary that nobody keeps, yet the item added to it must still be disposed
    // when the tween is killed.
    ToDisposable(tween, false)->Add(MakeDisposable([&] { ++disposed; }));
    tween.Kill();
    EXPECT_EQ(disposed, 1);
    // No "disposal" here, because this handle was not made by Watched.
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenDisposableTest, HandleOfNoTweenOrADeadTweenIsBornFinished) {
    auto dead = MakeTween();
    dead.Kill();
    // A default-made tween and a killed one behave alike: the handle is already finished, so an
    // item added to it is disposed at once.
    for (const engine::tween::Tween& tween : {engine::tween::Tween(), dead}) {
        auto handle = ToDisposable(tween, true);
        int disposed = 0;
        handle->Add(MakeDisposable([&] { ++disposed; }));
        EXPECT_FALSE(handle->TweenIsActive());
        EXPECT_EQ(disposed, 1);
        handle->Dispose();
    }
}

TEST_F(TweenDisposableTest, SequenceHandleEndsWithTheSequence) {
    auto sequence = tweens.CreateSequence();
    sequence.Append(MakeTween());
    auto handle = ToDisposable(sequence, false);
    int disposed = 0;
    handle->Add(MakeDisposable([&] { ++disposed; }));
    // Longer than the one-second tween that makes up the whole sequence.
    Advance(1.5);
    EXPECT_EQ(disposed, 1);
}

TEST_F(TweenDisposableTest, SerialSlotEndsThePreviousTween) {
    engine::rx::SerialDisposable slot;
    slot.Set(Watched(MakeTween(), false));
    // Replacing the first handle disposes it. It was made without completion, so only "kill" and
    // "disposal" appear; the second handle was made with it and adds "complete" when the slot is
    // disposed.
    slot.Set(Watched(MakeTween(), true));
    EXPECT_EQ(events, (std::vector<std::string>{"kill", "disposal"}));
    slot.Dispose();
    EXPECT_EQ(events, (std::vector<std::string>{"kill", "disposal", "complete", "kill", "disposal"}));
}

TEST(AnimationDisposableTest, DisposesInOrderOnceAndAtOnceAfterwards) {
    auto group = AnimationDisposable::Create();
    std::vector<int> order;
    group->Add(MakeDisposable([&] { order.push_back(1); }));
    OnDisposal(group, [&] { order.push_back(2); });
    group->Dispose();
    group->Dispose();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The group is already disposed, so the item is disposed during the call and 3 is appended
    // straight away.
    tweens::AddTo(MakeDisposable([&] { order.push_back(3); }), tweens::AnimationDisposablePtr(group));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(AnimationDisposableTest, AddToANullGroupIsRefusedNamingTheParameter) {
    bool disposed = false;
    auto item = MakeDisposable([&] { disposed = true; });
    try {
        // The error has to come before the item is touched, so the caller still has an undisposed
        // item afterwards.
        tweens::AddTo(item, tweens::AnimationDisposablePtr());
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "disposer");
    }
    EXPECT_FALSE(disposed);
}

}  // namespace
