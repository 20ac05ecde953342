/*
 * Tests vertical scrolling of tall content inside a viewport by jumps, tweened scrolls, presses
 * and drags. The fixture hands the scroll rect a tween manager, so a scroll that is not instant
 * moves only when a test calls _tweens.Update, while jumps and drags take effect at once. Results
 * are read both from ScrollPosition and from the cards' screen rectangles, which move by the same
 * distance the other way.
 */
#include "engine/ui/scroll_rect.hpp"

#include <gtest/gtest.h>

#include "engine/tween/tween_manager.hpp"
#include "tests/engine/ui/ui_tree.hpp"

namespace engine::ui {
namespace {

using testing_tree::AddRect;

// A 1000-tall viewport at the top of the screen over a 3000-tall column of ten
// 300-tall cards: scroll positions run from 0 to 2000.
class ScrollRectTest : public testing::Test {
protected:
    ScrollRectTest() : _canvas(testing_tree::MakeCanvas()) {
        auto& viewport = AddRect(*_canvas, "scrollView", {0, 0, 1080, 1000});
        _scrollRect = &viewport.GetNode().AddComponent<ScrollRect>(&_tweens);
        auto& content = *viewport.GetNode().CreateChild("content");
        auto& contentRect = content.AddComponent<scene::RectTransform>();
        // The anchors span the parent's top edge, so a width of 0 in sizeDelta means as wide as
        // the viewport. With the pivot on the top edge too, an anchored position of 0 lines up
        // both tops, which is scroll position 0.
        contentRect.anchorMin = {0, 1};
        contentRect.anchorMax = {1, 1};
        contentRect.pivot = {0.5f, 1};
        contentRect.anchoredPosition = {0, 0};
        contentRect.sizeDelta = {0, 3000};
        _scrollRect->SetContent(contentRect);
        for (int i = 0; i < 10; ++i) _cards.push_back(&AddRect(content, "card" + std::to_string(i), {0, 300.0f * i, 1080, 300}));
    }

    // Screen y grows downwards and the viewport starts at 0, so a negative result means the card's
    // top has scrolled past the viewport's top.
    float CardTop(int index) const { return _cards[static_cast<size_t>(index)]->ScreenRect().y; }

    // Declared before _canvas so that it is destroyed after the tree, whose scroll rect was given
    // its address.
    tween::TweenManager _tweens;
    std::shared_ptr<scene::Node> _canvas;
    ScrollRect* _scrollRect = nullptr;
    std::vector<scene::RectTransform*> _cards;
};

struct ScrollCase {
    const char* name;
    int card;
    float offset;
    float position;
};

class ScrollRectToChild : public ScrollRectTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollRectToChild, JumpsToTheChildWithItsOffsetWithinTheRange) {
    const ScrollCase& c = GetParam();
    _scrollRect->ScrollToChild(*_cards[static_cast<size_t>(c.card)], c.offset, /*instant=*/true);
    EXPECT_FLOAT_EQ(_scrollRect->ScrollPosition(), c.position);
}

// The target is 300 * card + offset, held within the range. Card 5 with -300 gives 1200, card 9
// would give 2700 and stops at 2000, and card 0 with -100 stops at 0.
INSTANTIATE_TEST_SUITE_P(Targets, ScrollRectToChild,
                         testing::Values(ScrollCase{"TopOfTheChild", 5, 0, 1500},
                                         ScrollCase{"WithOffset", 5, 200, 1700},
                                         ScrollCase{"NegativeOffset", 5, -300, 1200},
                                         ScrollCase{"StopsAtTheContentEnd", 9, 0, 2000},
                                         ScrollCase{"NeverAboveTheContentTop", 0, -100, 0}),
                         [](const testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollRectTest, TheChildEndsAtTheViewportTopMinusTheOffset) {
    _scrollRect->ScrollToChild(*_cards[4], 150, true);
    EXPECT_FLOAT_EQ(CardTop(4), -150);
    // The scroll now stands at 4 * 300 + 150 = 1350, so card 2 appears at -750. The target has to
    // be its place in the content, 600, whatever the current scroll.
    _scrollRect->ScrollToChild(*_cards[2], 0, true);  // from a scrolled position
    EXPECT_FLOAT_EQ(CardTop(2), 0);
}

TEST_F(ScrollRectTest, ATweenedScrollMovesOnTheTweenClockAndReachesTheChild) {
    const tween::Tween scroll = _scrollRect->ScrollToChild(*_cards[5], 100, false, 0.5f);
    // An unscaled tween reads the second argument of Update, so it advances here although the
    // scaled step is 0.
    scroll.SetUnscaled(true);
    EXPECT_EQ(_scrollRect->ScrollPosition(), 0);
    _tweens.Update(0, 0.25);
    // Only bounds are checked halfway, so the test does not depend on the easing. The end is
    // exact: 5 * 300 + 100 = 1600.
    const float halfway = _scrollRect->ScrollPosition();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1600);
    _tweens.Update(0, 0.25);
    EXPECT_FLOAT_EQ(_scrollRect->ScrollPosition(), 1600);
    EXPECT_FLOAT_EQ(CardTop(5), -100);
    EXPECT_FALSE(scroll.IsActive());
}

TEST_F(ScrollRectTest, APressStopsARunningScrollWhereItIs) {
    const tween::Tween scroll = _scrollRect->ScrollToChild(*_cards[5], 0, false, 1);
    _tweens.Update(0.25, 0.25);
    const float stopped = _scrollRect->ScrollPosition();
    _scrollRect->HandlePointerDown({});
    // A full second more would carry the scroll on to 1500 if the press had not ended the tween.
    _tweens.Update(1, 1);
    EXPECT_FALSE(scroll.IsActive());
    EXPECT_EQ(_scrollRect->ScrollPosition(), stopped);
}

TEST_F(ScrollRectTest, WithoutATweenManagerEveryScrollIsInstant) {
    auto& viewport = AddRect(*_canvas, "plain", {0, 0, 100, 100});
    // No tween manager is passed, so ScrollToChild jumps even when instant is false, and the tween
    // it returns is already inactive but can still be queried.
    auto& plain = viewport.GetNode().AddComponent<ScrollRect>();
    auto& content = AddRect(viewport.GetNode(), "content", {0, 0, 100, 500});
    auto& child = AddRect(content.GetNode(), "child", {0, 200, 100, 50});
    plain.SetContent(content);
    EXPECT_FALSE(plain.ScrollToChild(child, 0, false).IsActive());
    EXPECT_FLOAT_EQ(plain.ScrollPosition(), 200);
}

TEST_F(ScrollRectTest, DragsFollowThePointerWithinTheRange) {
    _scrollRect->HandleDrag({{}, {0, -120}, {}, false});  // finger moves up: content follows
    EXPECT_FLOAT_EQ(_scrollRect->ScrollPosition(), 120);
    EXPECT_FLOAT_EQ(CardTop(0), -120);
    // This drag asks for 120 - 500 = -380 and stops at 0; the next asks for 5000 and stops at
    // 2000.
    _scrollRect->HandleDrag({{}, {0, 500}, {}, false});
    EXPECT_EQ(_scrollRect->ScrollPosition(), 0);
    _scrollRect->HandleDrag({{}, {0, -5000}, {}, false});
    EXPECT_EQ(_scrollRect->ScrollPosition(), 2000);
    EXPECT_EQ(_scrollRect->NormalizedPosition(), 0);
    // The normalized position runs the other way, from 1 at the top to 0 at the end, so 0.75 means
    // 0.25 * 2000 = 500.
    _scrollRect->SetNormalizedPosition(0.75f);
    EXPECT_FLOAT_EQ(_scrollRect->ScrollPosition(), 500);
}

}  // namespace
}  // namespace engine::ui
