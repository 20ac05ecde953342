/*
 * Checks the arithmetic that stacks items in a column or row: StackRects places given sizes in a
 * box and StackSize tells how much room they need. Along the axis the stack is aligned as one
 * block, while across it each item is aligned by its own size.
 */
#include "engine/ui/stack_layout.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using H = HorizontalAlignment;
using V = VerticalAlignment;

struct StackCase {
    const char* name;
    StackSettings settings;
    std::vector<gfx::Rect> expected;
};

class StackLayoutPlacement : public testing::TestWithParam<StackCase> {};

// Two items, 40 x 20 and 60 x 30, in a 200 x 100 box at (10, 10).
TEST_P(StackLayoutPlacement, PlacesItemsInOrder) {
    const std::vector<gfx::Vec2> sizes{{40, 20}, {60, 30}};
    EXPECT_EQ(StackRects(GetParam().settings, sizes, {10, 10, 200, 100}), GetParam().expected);
}

// Padding is listed left, right, top, bottom. In VerticalBottomRight the box ends at (210, 110)
// and the stack is 20 + 10 + 30 = 60 tall, so it starts at y = 50. In HorizontalCentredMiddle the
// row is 100 wide and starts at x = 60, with tops at 10 + 40 and 10 + 35.
INSTANTIATE_TEST_SUITE_P(
    Stacks, StackLayoutPlacement,
    testing::Values(
        StackCase{"VerticalTopLeft", {LayoutAxis::Vertical, {}, 5, {H::Left, V::Top}},
                  {{10, 10, 40, 20}, {10, 35, 60, 30}}},
        StackCase{"VerticalPaddedCentred", {LayoutAxis::Vertical, {4, 6, 8, 2}, 0, {H::Center, V::Middle}},
                  // inner box (14, 18) 190 x 90; stack 50 tall starts 20 down
                  {{89, 38, 40, 20}, {79, 58, 60, 30}}},
        StackCase{"VerticalBottomRight", {LayoutAxis::Vertical, {}, 10, {H::Right, V::Bottom}},
                  {{170, 50, 40, 20}, {150, 80, 60, 30}}},
        StackCase{"HorizontalTopLeft", {LayoutAxis::Horizontal, {}, 5, {H::Left, V::Top}},
                  {{10, 10, 40, 20}, {55, 10, 60, 30}}},
        StackCase{"HorizontalCentredMiddle", {LayoutAxis::Horizontal, {}, 0, {H::Center, V::Middle}},
                  {{60, 50, 40, 20}, {100, 45, 60, 30}}},
        StackCase{"HorizontalPaddedRight", {LayoutAxis::Horizontal, {0, 20, 0, 0}, 0, {H::Right, V::Bottom}},
                  {{90, 90, 40, 20}, {130, 80, 60, 30}}}),
    [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST(StackLayout, SizeCountsPaddingAndSpacingBetweenNeighboursOnly) {
    const StackSettings settings{LayoutAxis::Vertical, {1, 2, 3, 4}, 10, {}};
    // Width is the widest item plus side padding, 60 + 3. Height is 60 of items, two gaps of 10
    // and 7 of padding. Without items only the padding is left, so the gap count must not drop
    // below zero.
    EXPECT_EQ(StackSize(settings, {{40, 20}, {60, 30}, {10, 10}}), (gfx::Vec2{63, 87}));
    EXPECT_EQ(StackSize(settings, {}), (gfx::Vec2{3, 7}));
}

}  // namespace
}  // namespace engine::ui
