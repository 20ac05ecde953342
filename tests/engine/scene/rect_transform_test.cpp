/*
 * Checks where UI rectangles land on screen for given anchors, pivots, offsets and scales, and how
 * the canvas, its scaler and its camera take part. The layout tests add children to the fixture's
 * canvas node, set the layout fields directly and compare ScreenRect with pixels worked out by
 * hand. Layout values have y up, with anchor (0, 0) at the parent's lower left, while ScreenRect
 * has y down from the top left. Only the tall-screen test creates a Screen; the other expected
 * numbers rest on the default 1080 x 1920 layout.
 */
#include "engine/scene/rect_transform.hpp"

#include <gtest/gtest.h>

#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_scaler.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/screen.hpp"

namespace engine::scene {
namespace {

// Allows a thousandth of a pixel per component, since scales such as 10 / 1920 are not exact in
// float.
void ExpectRect(gfx::Rect actual, gfx::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        canvasNode->AddComponent<RectTransform>();
        canvasNode->AddComponent<Canvas>();
        canvasNode->AddComponent<CanvasScaler>();
    }

    // The reference outlives the temporary pointer from CreateChild because the parent holds the
    // new child.
    RectTransform& AddRect(Node& parent, const char* name) { return parent.CreateChild(name)->AddComponent<RectTransform>(); }

    std::shared_ptr<Node> canvasNode = Node::Create("Canvas");
};

struct ScreenRectCase {
    const char* name;
    gfx::Vec2 anchorMin;
    gfx::Vec2 anchorMax;
    gfx::Vec2 pivot;
    gfx::Vec2 anchoredPosition;
    gfx::Vec2 sizeDelta;
    gfx::Vec3 scale;
    gfx::Rect expected;  // reference pixels, top-left origin, y down
};

TEST_F(RectTransformTest, ScreenRectOnAnOverlayCanvas) {
    // In the bottom-right case the pivot sits 10 left of and 10 above the corner, at (1070, 1910)
    // from the top left, so a 100 box starts at (970, 1810). With stretched anchors sizeDelta adds
    // to the parent's size: 1080 - 40 = 1040. Scaling keeps the pivot in place: a lower-left pivot
    // stays at (540, 960) while the box grows right and up to y 760. Mirroring about the left edge
    // covers x 440 to 540 and still gives a positive width.
    const ScreenRectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {1, 1, 1}, {440, 910, 200, 100}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {1, 1, 1}, {20, 30, 100, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {1, 1, 1}, {970, 1810, 100, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {1, 1, 1}, {20, 20, 1040, 1880}},
        {"scaled about a centred pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {2, 2, 1},
         {440, 860, 200, 200}},
        {"scaled about a lower-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {2, 2, 1},
         {540, 760, 200, 200}},
        {"mirrored", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100}, {-1, 1, 1}, {440, 910, 100, 100}},
    };
    // The rects pile up under one canvas from case to case, so siblings must not affect each
    // other's placement.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = AddRect(*canvasNode, c.name);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        rect.GetNode().GetTransform().SetLocalScale(c.scale);
        ExpectRect(rect.ScreenRect(), c.expected);
    }
}

TEST_F(RectTransformTest, ChildrenLayOutInsideTheirScaledParent) {
    RectTransform& panel = AddRect(*canvasNode, "Panel");
    panel.Stretch();
    panel.SetOffsetMin({100, 200});
    panel.SetOffsetMax({-100, -200});
    RectTransform& badge = AddRect(panel.GetNode(), "Badge");
    // Pins the badge's top-right corner to the panel's at (980, 200), so its left edge is 980 - 50
    // = 930.
    badge.anchorMin = badge.anchorMax = badge.pivot = {1, 1};
    badge.sizeDelta = {50, 50};

    ExpectRect(panel.ScreenRect(), {100, 200, 880, 1520});
    ExpectRect(badge.ScreenRect(), {930, 200, 50, 50});

    // The panel halves about its centre (540, 960) and takes the badge along: the right edge moves
    // to 540 + 220 = 760, and the badge, now 25 wide, starts at 735.
    panel.GetNode().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel.ScreenRect(), {320, 580, 440, 760});
    ExpectRect(badge.ScreenRect(), {735, 580, 25, 25});
}

TEST_F(RectTransformTest, CanvasScalerMapsCanvasUnitsToReferencePixels) {
    auto& scaler = *canvasNode->GetComponent<CanvasScaler>();
    // Half the layout's size gives a factor of 2, so 100 units cover 200 pixels. Rect is local
    // with the pivot at the origin, hence its corner at (-270, -480).
    scaler.referenceResolution = {540, 960};
    RectTransform& rect = AddRect(*canvasNode, "Box");
    rect.sizeDelta = {100, 100};
    ExpectRect(canvasNode->GetComponent<RectTransform>()->Rect(), {-270, -480, 540, 960});
    ExpectRect(rect.ScreenRect(), {440, 860, 200, 200});
}

// A taller main screen gives an overlay canvas more height: an edge-anchored box
// keeps to its edge, a centred one to the middle.
TEST_F(RectTransformTest, AnOverlayCanvasCoversTheMainScreen) {
    // Must stay alive for the whole test, as the canvas takes its size from the main screen.
    Screen tall(1080, 2400);
    canvasNode->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    canvasNode->GetComponent<CanvasScaler>()->referenceResolution = {1080, 2400};
    ExpectRect(canvasNode->GetComponent<RectTransform>()->Rect(), {-540, -1200, 1080, 2400});
    RectTransform& centred = AddRect(*canvasNode, "Centred");
    centred.sizeDelta = {200, 100};
    ExpectRect(centred.ScreenRect(), {440, 1150, 200, 100});
    RectTransform& bottom = AddRect(*canvasNode, "Bottom");
    bottom.anchorMin = bottom.anchorMax = bottom.pivot = {0.5f, 0};
    bottom.sizeDelta = {100, 100};
    ExpectRect(bottom.ScreenRect(), {490, 2300, 100, 100});
}

TEST_F(RectTransformTest, ScaleFactorMatchesWidthHeightOrBetween) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 2400};
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1080, 1920}), 1.0f);
    scaler.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1080, 1920}), 0.8f);
    scaler.matchWidthOrHeight = 0.5f;
    // The blend is geometric: width gives 1080 / 1080 = 1, height gives 1920 / 2400 = 0.8, and
    // halfway is sqrt(0.8), about 0.894 rather than the average 0.9.
    EXPECT_NEAR(scaler.ScaleFactor({1080, 1920}), std::sqrt(0.8f), 1e-5f);
    // A zero reference width offers no usable ratio, so the factor falls back to 1.
    scaler.referenceResolution = {0, 1920};
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1080, 1920}), 1.0f);
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    RectTransform& content = AddRect(*canvasNode, "Content");
    content.Stretch();
    content.SetOffsetMax({0, -100});  // a notch above
    content.SetOffsetMin({0, 60});    // a home bar below
    EXPECT_EQ(content.OffsetMax(), (gfx::Vec2{0, -100}));
    EXPECT_EQ(content.OffsetMin(), (gfx::Vec2{0, 60}));
    ExpectRect(content.ScreenRect(), {0, 100, 1080, 1760});
}

TEST_F(RectTransformTest, TransformPositionDrivesTheAnchoredPosition) {
    RectTransform& rect = AddRect(*canvasNode, "Box");
    rect.anchorMin = rect.anchorMax = {0, 0};
    Transform& transform = rect.GetNode().GetTransform();
    EXPECT_EQ(transform.LocalPosition(), (gfx::Vec3{-540, -960, 0}));

    // The two positions are views of one value: -500 + 540 = 40 and -900 + 960 = 60. Layout
    // governs x and y only, so the z of 3 survives the next change of anchoredPosition.
    transform.SetLocalPosition({-500, -900, 3});
    EXPECT_EQ(rect.anchoredPosition, (gfx::Vec2{40, 60}));
    rect.anchoredPosition = {0, 0};
    EXPECT_EQ(transform.LocalPosition(), (gfx::Vec3{-540, -960, 3}));
    EXPECT_THROW(rect.GetNode().AddComponent<RectTransform>(), std::logic_error);
}

TEST_F(RectTransformTest, CameraCanvasGoesThroughItsCamera) {
    auto cameraNode = Node::Create("Camera");
    cameraNode->GetTransform().SetLocalPosition({3, -2, -10});
    auto& camera = cameraNode->AddComponent<Camera>();
    auto& canvas = *canvasNode->GetComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldCamera;
    canvas.SetCamera(&camera);
    // 1080 x 1920 canvas units shrunk to exactly the camera's 5.625 x 10 view.
    canvasNode->GetComponent<RectTransform>()->sizeDelta = {1080, 1920};
    canvasNode->GetTransform().SetLocalPosition({3, -2, 0});
    canvasNode->GetTransform().SetLocalScale({10.0f / 1920, 10.0f / 1920, 1});
    RectTransform& rect = AddRect(*canvasNode, "Box");
    rect.sizeDelta = {200, 100};
    ExpectRect(rect.ScreenRect(), {440, 910, 200, 100});

    // The test still holds cameraNode, so Destroy itself must clear the canvas's camera. The
    // canvas node keeps its tiny scale and its offset; the unchanged rect shows that an overlay
    // ignores both.
    cameraNode->Destroy();  // without its camera the canvas falls back to an overlay
    EXPECT_EQ(canvas.GetCamera(), nullptr);
    EXPECT_TRUE(canvas.IsOverlay());
    ExpectRect(rect.ScreenRect(), {440, 910, 200, 100});
}

TEST_F(RectTransformTest, OutsideACanvasTheScreenRectIsEmpty) {
    auto loose = Node::Create("Loose");
    EXPECT_EQ(loose->AddComponent<RectTransform>().ScreenRect(), gfx::Rect{});
}

TEST(CanvasTest, NestedCanvasesSortWithTheirParentUnlessOverridden) {
    auto root = Node::Create("Root");
    auto& outer = root->AddComponent<Canvas>();
    outer.sortingOrder = 5;
    auto& inner = root->CreateChild("Inner")->AddComponent<Canvas>();
    inner.sortingOrder = 9;
    EXPECT_TRUE(outer.IsRootCanvas());
    EXPECT_FALSE(inner.IsRootCanvas());
    EXPECT_EQ(&inner.RootCanvas(), &outer);
    // A nested canvas reports its root's order, 5, and its own 9 counts only once overrideSorting
    // is set.
    EXPECT_EQ(inner.EffectiveSortingOrder(), 5);
    inner.overrideSorting = true;
    EXPECT_EQ(inner.EffectiveSortingOrder(), 9);
}

}  // namespace
}  // namespace engine::scene
