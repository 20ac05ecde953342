/*
 * Checks the geometry and colour handling of images without drawing anything. A filled image
 * yields its visible part as a fan of points in a unit square whose y axis points down, and a
 * sprite's aspect ratio decides the rectangle it is drawn in. The alpha helpers are tested on an
 * image and on a material, since both keep their colour in different ways.
 */
#include "engine/ui/image.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/node.hpp"
#include "engine/ui/alpha.hpp"

namespace engine::ui {
namespace {

// The expected points are compared by index, so their order and starting point matter as well as
// the shape. An empty fan means there is nothing to show.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    std::vector<gfx::Vec2> fan;
};

class ImageFill : public testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, ShowsThePartGivenByMethodOriginAndAmount) {
    auto node = scene::Node::Create("bar");
    auto& image = node->AddComponent<Image>();
    image.type = ImageType::Filled;
    image.fillMethod = GetParam().method;
    image.fillOrigin = GetParam().origin;
    image.fillClockwise = GetParam().clockwise;
    image.SetFillAmount(GetParam().amount);
    const std::vector<gfx::Vec2> fan = image.FillFan();
    // Stops the test on a size mismatch, because the loop below indexes both lists.
    ASSERT_EQ(fan.size(), GetParam().fan.size());
    for (size_t i = 0; i < fan.size(); ++i) {
        EXPECT_NEAR(fan[i].x, GetParam().fan[i].x, 1e-5) << "point " << i;
        EXPECT_NEAR(fan[i].y, GetParam().fan[i].y, 1e-5) << "point " << i;
    }
}

using M = FillMethod;
using O = FillOrigin;
// Radial fans start with the centre, then the point on the edge where the fill begins, the corners
// passed and the end point. A clockwise quarter from the top passes corner (1, 0) and ends at (1,
// 0.5). An eighth ends exactly on a corner, which must appear once, not twice. A full turn repeats
// its starting edge point to close the shape.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    testing::Values(
        FillCase{"HorizontalFromLeft", M::Horizontal, O::Left, true, 0.25f, {{0, 0}, {0.25f, 0}, {0.25f, 1}, {0, 1}}},
        FillCase{"HorizontalFromRight", M::Horizontal, O::Right, true, 0.25f, {{0.75f, 0}, {1, 0}, {1, 1}, {0.75f, 1}}},
        FillCase{"VerticalFromBottom", M::Vertical, O::Bottom, true, 0.5f, {{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}},
        FillCase{"VerticalFromTop", M::Vertical, O::Top, true, 0.5f, {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}},
        FillCase{"Empty", M::Horizontal, O::Left, true, 0, {}},
        FillCase{"RadialQuarterFromTopClockwise", M::Radial360, O::Top, true, 0.25f,
                 {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 0.5f}}},
        FillCase{"RadialQuarterFromTopAnticlockwise", M::Radial360, O::Top, false, 0.25f,
                 {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}}},
        FillCase{"RadialEighthFromBottom", M::Radial360, O::Bottom, true, 0.125f,
                 {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}}},
        FillCase{"RadialFull", M::Radial360, O::Right, true, 1,
                 {{0.5f, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 0.5f}}}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    auto node = scene::Node::Create("bar");
    auto& image = node->AddComponent<Image>();
    // NaN fails every ordered comparison, so a plain clamp could let it through; it has to become
    // 0.
    for (auto [given, kept] : std::vector<std::pair<float, float>>{{-1, 0}, {0.3f, 0.3f}, {7, 1}, {NAN, 0}}) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.FillAmount(), kept) << given;
    }
}

TEST(Image, PreserveAspectFitsTheSpriteCentred) {
    auto node = scene::Node::Create("icon");
    auto& image = node->AddComponent<Image>();
    image.sprite = gfx::Sprite::FromBitmap(std::make_shared<gfx::Bitmap>(200, 100), "wide");
    EXPECT_EQ(image.DrawRect({0, 0, 100, 100}), (gfx::Rect{0, 0, 100, 100}));
    image.preserveAspect = true;
    // The sprite is 2:1, so a 100 by 100 area is limited by width: height 50, with 25 left above
    // and below. In the 300 by 50 area height is the limit: width 100, and half of the spare 200
    // moves x from 10 to 110.
    EXPECT_EQ(image.DrawRect({0, 0, 100, 100}), (gfx::Rect{0, 25, 100, 50}));
    EXPECT_EQ(image.DrawRect({10, 0, 300, 50}), (gfx::Rect{110, 0, 100, 50}));
}

TEST(SetAlpha, KeepsTheColourAndChangesOnlyAlpha) {
    auto node = scene::Node::Create("dimmer");
    auto& image = node->AddComponent<Image>();
    image.color = gfx::Color{1, 0, 0, 1};
    SetAlpha(image, 0.5f);
    EXPECT_EQ(image.color, (gfx::Color{1, 0, 0, 0.5f}));

    scene::Material material("particles");
    material.SetColor("_TintColor", gfx::Color{0, 1, 0, 1});
    SetAlpha(material, "_TintColor", 0.25f);
    // Without a property name the main colour is changed, and the tint set just above keeps its
    // 0.25.
    SetAlpha(material, 0.75f);
    EXPECT_EQ(material.GetColor("_TintColor"), (gfx::Color{0, 1, 0, 0.25f}));
    EXPECT_EQ(material.MainColor(), (gfx::Color{1, 1, 1, 0.75f}));
}

}  // namespace
}  // namespace engine::ui
