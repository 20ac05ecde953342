/*
 * Checks values that show a source minus an amount held back, so a counter can lag behind the real
 * total until the amount is released. Changes to the source or the buffer are gathered and
 * published when the loop steps, so each test steps before reading the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "game/frame/buffered/buffered_reactive.hpp"

using namespace buffered_property;
using engine::rx::ReactiveProperty;

class BufferedReactiveTest : public ::testing::Test {
protected:
    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    engine::rx::CompositeDisposable scope;
};

TEST_F(BufferedReactiveTest, ShowsNothingUntilTheFirstFrameThenHoldsBackAndReleases) {
    ReactiveProperty<uint32_t> coins(0);
    BufferedReactiveUint shown(coins, loop.Scheduler());
    // Value() already returns 0 here, so HasValue() is what tells an unset value from a real zero.
    EXPECT_FALSE(shown.HasValue());
    EXPECT_EQ(shown.Value(), 0u);

    std::vector<uint32_t> debuffs;
    scope.Add(shown.OnDebuff().Subscribe([&](uint32_t v) { debuffs.push_back(v); }));
    coins.SetValue(100);
    // The source rises by 100 and 100 is held back, so the frame still shows 0.
    shown.Buffer(100);
    loop.Step();
    EXPECT_EQ(shown.Value(), 0u);

    shown.Debuffer(60);
    loop.Step();
    EXPECT_EQ(shown.Value(), 60u);
    shown.Debuffer(60);  // only 40 were still held back
    loop.Step();
    EXPECT_EQ(shown.Value(), 100u);
    EXPECT_EQ(debuffs, (std::vector<uint32_t>{0, 60}));  // the value from before each release

    shown.Debuffer(5);  // nothing held back: no change, no event
    EXPECT_EQ(debuffs.size(), 2u);
}

TEST_F(BufferedReactiveTest, UnsignedShowsZeroWhenMoreIsHeldBackThanTheSourceHolds) {
    ReactiveProperty<uint32_t> coins(50);
    BufferedReactiveUint shown(coins, loop.Scheduler());
    shown.Buffer(100);
    loop.Step();
    // 50 - 100 would wrap round to a huge number in unsigned arithmetic, so the result stops at 0.
    EXPECT_EQ(shown.Value(), 0u);
    // The full 100 was still held even though 0 was shown, so releasing it brings back exactly 50.
    shown.Debuffer(100);
    loop.Step();
    EXPECT_EQ(shown.Value(), 50u);
}

TEST_F(BufferedReactiveTest, SignedMayGoBelowZero) {
    ReactiveProperty<int32_t> progress(2);
    BufferedReactiveInt shown(progress, loop.Scheduler());
    shown.Buffer(3);
    loop.Step();
    EXPECT_EQ(shown.Value(), -1);
}

TEST_F(BufferedReactiveTest, ChangesWithinOneFramePublishOnceAndEqualResultsNotAtAll) {
    ReactiveProperty<int32_t> progress(0);
    BufferedReactiveInt shown(progress, loop.Scheduler());
    std::vector<int32_t> published;
    scope.Add(shown.Subscribe([&](int32_t v) { published.push_back(v); }));
    loop.Step();
    progress.SetValue(4);
    shown.Buffer(4);
    loop.Step();
    progress.SetValue(5);
    progress.SetValue(7);
    loop.Step();
    // Frame one publishes 0. Frame two gives 4 - 4 = 0, which is unchanged and stays unpublished.
    // Frame three sees only the final 7 and publishes 7 - 4 = 3.
    EXPECT_EQ(published, (std::vector<int32_t>{0, 3}));
}
