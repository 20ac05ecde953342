/*
 * Checks how a screen reports size changes and works out its safe area. Sizes are collected
 * through a subscription and compared in order, while the safe area comes from the platform's
 * rectangle or from a test notch that replaces it while switched on.
 */
#include "engine/scene/screen.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/rx/disposable.hpp"

namespace engine::scene {
namespace {

TEST(ScreenTest, ResizePublishesOnlyChanges) {
    Screen screen(1080, 1920);
    std::vector<gfx::Vec2> sizes;
    rx::CompositeDisposable scope;
    scope.Add(screen.Resized().Subscribe([&](const gfx::Vec2& size) { sizes.push_back(size); }));
    screen.Resize(1080, 1920);
    screen.Resize(1080, 2400);
    // Both sides are raised to at least 1, so 0 by -3 is published as 1 by 1.
    screen.Resize(0, -3);  // a minimised window
    EXPECT_THAT(sizes, ::testing::ElementsAre(gfx::Vec2{1080, 2400}, gfx::Vec2{1, 1}));
    EXPECT_EQ(screen.Width(), 1);
    EXPECT_EQ(screen.ReferenceResolution(), (gfx::Vec2{1080, 1920}));
    scope.Dispose();
}

TEST(ScreenTest, SafeAreaFromPlatformOrTestNotch) {
    Screen screen(1125, 2436);
    EXPECT_EQ(screen.SafeArea(), (gfx::Rect{0, 0, 1125, 2436}));
    screen.SetPlatformSafeArea({0, 132, 1125, 2202});
    EXPECT_EQ(screen.SafeArea(), (gfx::Rect{0, 132, 1125, 2202}));
    screen.SetTestSafeAreaEnabled(true);
    EXPECT_EQ(screen.SafeArea(), (gfx::Rect{0, 100, 1125, 2436 - 160}));
    screen.SetTestSafeAreaEnabled(false);
    screen.Resize(1125, 2000);  // the reported area now pokes out below
    // The reported area ends at 132 + 2202 = 2334, past the new height of 2000, so its height is
    // cut to 1868.
    EXPECT_EQ(screen.SafeArea(), (gfx::Rect{0, 132, 1125, 2000 - 132}));
}

}  // namespace
}  // namespace engine::scene
