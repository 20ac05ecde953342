/*
 * Places children in vertical and horizontal layout groups and compares the resulting screen
 * rectangles with values worked out by hand. The fixture builds a 400 by 600 group at (100, 100),
 * and items are added at a position the group must override. Layout runs when a test calls the
 * group's update or rebuild, so settings and children come first.
 */
#include "engine/ui/horizontal_layout_group.hpp"

#include <gtest/gtest.h>

#include "engine/ui/layout_element.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "tests/engine/ui/ui_tree.hpp"

namespace engine::ui {
namespace {

using testing_tree::AddRect;

class LayoutGroupTest : public testing::Test {
protected:
    LayoutGroupTest() : _canvas(testing_tree::MakeCanvas()) {
        _group = &AddRect(*_canvas, "list", {100, 100, 400, 600}).GetNode();
    }

    // A negative preferred size means "not set", and that axis keeps the item's own size. The
    // centred pivot makes the group allow for pivots when it positions an item.
    scene::RectTransform& AddItem(std::string name, gfx::Vec2 size, gfx::Vec2 preferred = {-1, -1}) {
        // Placed somewhere arbitrary: the group decides.
        auto& rect = AddRect(*_group, std::move(name), {37, 59, size.x, size.y});
        rect.pivot = {0.5f, 0.5f};
        if (preferred.x >= 0 || preferred.y >= 0) {
            auto& element = rect.GetNode().AddComponent<LayoutElement>();
            element.preferredWidth = preferred.x;
            element.preferredHeight = preferred.y;
        }
        return rect;
    }

    std::shared_ptr<scene::Node> _canvas;
    scene::Node* _group = nullptr;
};

TEST_F(LayoutGroupTest, VerticalStacksChildrenAtTheirPreferredSizes) {
    auto& group = _group->AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 0};
    group.spacing = 5;
    group.childAlignment = {HorizontalAlignment::Center, VerticalAlignment::Top};
    auto& first = AddItem("first", {100, 50});
    auto& hidden = AddItem("hidden", {100, 50});
    hidden.GetNode().SetActive(false);
    auto& second = AddItem("second", {100, 50}, {178, 80});
    auto& third = AddItem("third", {100, 50}, {-1, 30});
    group.Update(0, 0);
    // Padding leaves 380 units of width from x = 110, so a width of 100 starts at 110 + 140 = 250.
    // Downwards, 120 + 50 + 5 = 175 and 175 + 80 + 5 = 260; the hidden item takes neither height
    // nor spacing.
    EXPECT_EQ(first.ScreenRect(), (gfx::Rect{250, 120, 100, 50}));
    EXPECT_EQ(second.ScreenRect(), (gfx::Rect{211, 175, 178, 80}));
    EXPECT_EQ(third.ScreenRect(), (gfx::Rect{250, 260, 100, 30}));
}

TEST_F(LayoutGroupTest, HorizontalRowsChildrenAndSkipsIgnoredOnes) {
    auto& group = _group->AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.childAlignment = {HorizontalAlignment::Right, VerticalAlignment::Middle};
    auto& first = AddItem("first", {100, 50});
    auto& ignored = AddItem("badge", {20, 20});
    ignored.GetNode().AddComponent<LayoutElement>().ignoreLayout = true;
    auto& second = AddItem("second", {150, 100});
    group.Rebuild();
    // The row is 100 + 10 + 150 = 260 wide and ends at the right edge, 500, so it starts at 240.
    // Each item is centred vertically by its own height: 100 + (600 - 50) / 2 = 375.
    EXPECT_EQ(first.ScreenRect(), (gfx::Rect{240, 375, 100, 50}));
    EXPECT_EQ(second.ScreenRect(), (gfx::Rect{350, 350, 150, 100}));
}

TEST_F(LayoutGroupTest, FitToContentGrowsTheGroupAlongItsAxis) {
    auto& group = _group->AddComponent<VerticalLayoutGroup>();
    group.fitToContent = true;
    group.spacing = 10;
    group.padding.bottom = 40;
    for (int i = 0; i < 10; ++i) AddItem("card" + std::to_string(i), {400, 100});
    group.Rebuild();
    const gfx::Rect rect = _group->GetComponent<scene::RectTransform>()->ScreenRect();
    // Ten cards, nine gaps and the bottom padding make 1000 + 90 + 40 = 1130. The top left corner
    // and the width stay as they were.
    EXPECT_EQ(rect, (gfx::Rect{100, 100, 400, 1130}));
}

}  // namespace
}  // namespace engine::ui
