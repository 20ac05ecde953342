/*
 * Tests the text widget built on the parser and the arrangement: the link under a screen point,
 * fresh runs after a change, the choice of atlas and the fading of colours. Each test puts one
 * Text on a headless canvas. Fields such as fontSize and richText are set directly with no call to
 * announce it, so the getters have to take account of the new values themselves.
 */
#include "engine/ui/text.hpp"

#include <gtest/gtest.h>

#include "engine/ui/alpha.hpp"
#include "tests/engine/ui/ui_tree.hpp"

namespace engine::ui {
namespace {

// With the default fixed-advance layout at size 20 every character is 10 x 20.
class TextLinks : public testing::Test {
protected:
    TextLinks() : _canvas(testing_tree::MakeCanvas()) {
        _text = &testing_tree::AddRect(*_canvas, "privacyText", {100, 200, 120, 100}).GetNode().AddComponent<Text>();
        _text->fontSize = 20;
        // In a box 120 wide: "Read the" (x 100..180, y 200..220), "privacy" alone
        // (y 220..240, since "privacy policy" would not fit), "policy now" (y 240..260).
        _text->SetText("Read the <link=\"privacy\">privacy policy</link> now");
    }

    std::shared_ptr<scene::Node> _canvas;
    // Lives in the tree under _canvas and is not owned here.
    Text* _text = nullptr;
};

TEST_F(TextLinks, FindsTheLinkUnderAPointAcrossWrappedLines) {
    struct Case {
        gfx::Vec2 point;
        std::optional<std::string> link;
    };
    // Points are in screen pixels, so the box's corner at (100, 200) is included. A link split by
    // wrapping must answer on both its lines. "policy" is 60 wide and ends at x = 160, so 155 hits
    // it and 185 falls on "now".
    const std::vector<Case> cases = {
        {{150, 210}, std::nullopt},  // "Read the"
        {{105, 230}, "privacy"},     // "privacy" on line 2
        {{155, 250}, "privacy"},     // "policy" on line 3
        {{185, 250}, std::nullopt},  // "now" after the link
        {{105, 290}, std::nullopt},  // below the text
    };
    for (const Case& c : cases)
        EXPECT_EQ(_text->LinkAt(c.point), c.link) << "at " << c.point.x << ", " << c.point.y;
}

TEST_F(TextLinks, PlainTextHasNoLinks) {
    _text->richText = false;
    // The same point gives "privacy" while rich text is on. With the tags read as plain
    // characters, no run carries a link.
    EXPECT_EQ(_text->LinkAt({105, 230}), std::nullopt);
}

TEST(Text, ReparsesWhenTheStringOrSizeChanges) {
    auto canvas = testing_tree::MakeCanvas();
    auto& text = testing_tree::AddRect(*canvas, "price", {0, 0, 500, 100}).GetNode().AddComponent<Text>();
    text.SetText("<sprite index=0>10");
    ASSERT_EQ(text.Runs().size(), 2u);
    EXPECT_TRUE(text.Runs()[0].IsSprite());
    text.SetText("FREE");
    ASSERT_EQ(text.Runs().size(), 1u);
    // No SetText follows, so runs kept from the last parse must not be reused on the strength of
    // an unchanged string.
    text.fontSize = 50;
    EXPECT_EQ(text.Runs()[0].fontSize, 50);
}

TEST(Text, UsesItsOwnAtlasOrElseTheDefault) {
    auto canvas = testing_tree::MakeCanvas();
    auto& text = testing_tree::AddRect(*canvas, "price", {0, 0, 500, 100}).GetNode().AddComponent<Text>();
    auto shared = std::make_shared<SpriteAtlas>();
    auto own = std::make_shared<SpriteAtlas>();
    Text::SetDefaultSpriteAtlas(shared);
    EXPECT_EQ(text.Atlas(), shared.get());
    text.spriteAtlas = own;
    EXPECT_EQ(text.Atlas(), own.get());
    // The default atlas is static and outlives this test, so it is cleared to keep it from
    // reaching other texts in the same process.
    Text::SetDefaultSpriteAtlas(nullptr);
}

TEST(Text, RunColoursFadeWithTheText) {
    auto canvas = testing_tree::MakeCanvas();
    auto& text = testing_tree::AddRect(*canvas, "label", {0, 0, 500, 100}).GetNode().AddComponent<Text>();
    text.SetText("<color=#FF0000>red</color> plain");
    SetAlpha(text, 0.5f);
    EXPECT_EQ(text.RunColor(text.Runs()[0]), (gfx::Color{1, 0, 0, 0.5f}));
    // The tag sets the first run's colour, yet its alpha still comes from the text. The untagged
    // run takes the text's own colour, white here, with the same alpha.
    EXPECT_EQ(text.RunColor(text.Runs()[1]), (gfx::Color{1, 1, 1, 0.5f}));
}

}  // namespace
}  // namespace engine::ui
