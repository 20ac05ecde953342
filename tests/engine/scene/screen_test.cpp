/*
 * Covers a window's size, safe area and reference size, and the choice of the main screen among
 * those alive. Tests drive a Screen by resizing it or reporting a safe area, then read back the
 * derived values.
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
    // Each side is raised to at least 1, so later divisions by the size cannot hit zero.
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
    // The test notch replaces the platform's area while enabled: 100 off the top and 60 off the
    // bottom. Switching it off brings the reported area back.
    EXPECT_EQ(screen.SafeArea(), (gfx::Rect{0, 100, 1125, 2436 - 160}));
    screen.SetTestSafeAreaEnabled(false);
    screen.Resize(1125, 2000);  // the reported area now pokes out below
    // The reported area ends at 132 + 2202 = 2334, past the new height, so it is cut to 1868.
    EXPECT_EQ(screen.SafeArea(), (gfx::Rect{0, 132, 1125, 2000 - 132}));
}

TEST(ScreenTest, ReferenceSizeKeepsTheWindowsShapeWithTheLayoutJustInside) {
    struct Case {
        int width;
        int height;
        gfx::Vec2 reference;
    };
    // The smaller of width / 1080 and height / 1920 sets the scale: 1920 x 1080 gives 0.5625,
    // hence 3413.33 x 1920. A 1 x 1 window gets the plain layout, not a square.
    for (const Case& c : {Case{1080, 1920, {1080, 1920}}, Case{540, 960, {1080, 1920}}, Case{1080, 2400, {1080, 2400}},
                          Case{540, 1200, {1080, 2400}}, Case{1440, 1920, {1440, 1920}}, Case{1920, 1080, {3413.3333f, 1920}},
                          Case{1, 1, {1080, 1920}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const gfx::Vec2 reference = Screen::ReferenceSizeFor(c.width, c.height);
        EXPECT_NEAR(reference.x, c.reference.x, 1e-2);
        EXPECT_NEAR(reference.y, c.reference.y, 1e-2);
    }
}

TEST(ScreenTest, TheMainScreenIsTheLatestOneAliveAndTheLayoutWithoutAny) {
    EXPECT_EQ(Screen::Main().ReferenceSize(), Screen::KReferenceResolution);
    {
        Screen tall(1080, 2400);
        EXPECT_EQ(&Screen::Main(), &tall);
        {
            Screen wide(1440, 1920);
            EXPECT_EQ(&Screen::Main(), &wide);
        }
        EXPECT_EQ(&Screen::Main(), &tall);
        // Half the layout's size has the same shape, so the reference size returns to 1080 x 1920
        // with the screen still alive.
        tall.Resize(540, 960);
        EXPECT_EQ(Screen::Main().ReferenceSize(), Screen::KReferenceResolution) << "it follows the window";
    }
    EXPECT_EQ(Screen::Main().ReferenceSize(), Screen::KReferenceResolution);
}

}  // namespace
}  // namespace engine::scene
