/*
 * Checks how the 1080 by 1920 reference screen is scaled and centred in a window of another shape,
 * and that points map to the window and back.
 */
#include "engine/render/screen_fit.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(ScreenFitTest, FitsThePortraitScreenWithBarsAndMapsPointsBothWays) {
    struct Case {
        const char* name;
        int width;
        int height;
        float scale;
        gfx::Rect viewport;
    };
    // The smaller of the two ratios wins. For 1920 by 1080 that is 1080 / 1920 = 0.5625, so the
    // picture is 607.5 wide and (1920 - 607.5) / 2 = 656.25 remains on either side.
    const Case cases[] = {
        {"exact", 1080, 1920, 1, {0, 0, 1080, 1920}},
        {"half size", 540, 960, 0.5f, {0, 0, 540, 960}},
        {"wide: bars left and right", 1920, 1080, 0.5625f, {656.25f, 0, 607.5f, 1080}},
        {"tall: bars above and below", 1080, 2400, 1, {0, 240, 1080, 1920}},
        {"minimised window counts as one pixel", 0, 0, 1 / 1920.0f, {0.21875f, 0, 0.5625f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty window is taken as 1 by 1, since a scale of 0 could not be undone by
        // WindowToReference.
        const ScreenFit fit(c.width, c.height);
        EXPECT_FLOAT_EQ(fit.Scale(), c.scale);
        EXPECT_NEAR(fit.Viewport().x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(fit.Viewport().y, c.viewport.y, 1e-3f);
        EXPECT_NEAR(fit.Viewport().width, c.viewport.width, 1e-3f);
        EXPECT_NEAR(fit.Viewport().height, c.viewport.height, 1e-3f);
        for (gfx::Vec2 point : {gfx::Vec2{0, 0}, gfx::Vec2{540, 960}, gfx::Vec2{1080, 1920}}) {
            const gfx::Vec2 back = fit.WindowToReference(fit.ReferenceToWindow(point));
            // Looser than the checks above because mapping back magnifies rounding errors, by 1920
            // in the smallest window.
            EXPECT_NEAR(back.x, point.x, 1e-2f);
            EXPECT_NEAR(back.y, point.y, 1e-2f);
        }
        const gfx::Vec2 corner = fit.ReferenceToWindow(gfx::Vec2{1080, 1920});
        EXPECT_NEAR(corner.x, c.viewport.x + c.viewport.width, 1e-3f);
        EXPECT_NEAR(corner.y, c.viewport.y + c.viewport.height, 1e-3f);
    }
}

}  // namespace
}  // namespace engine::render
