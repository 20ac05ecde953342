/*
 * Checks where arranged text ends up: line breaks, icons, alignment and mixed sizes. Arrange takes
 * the whole path from markup through ParseRichText to ArrangeText with a fixed-advance layout, so
 * expected rectangles follow from counting characters. Pieces then reduces the result to text and
 * rectangle in order, which also fixes how many pieces there are.
 */
#include "engine/ui/text_arrangement.hpp"

#include <gtest/gtest.h>

#include "engine/ui/fixed_advance_text_layout.hpp"
#include "engine/ui/rich_text.hpp"

namespace engine::ui {
namespace {

// Font size 20 with the fixed layout: 10 pixels per character, lines 20 tall.
constexpr float KSize = 20;

// The default alignment starts text at the top left of the box. Without an atlas an icon has no
// sprite to take its shape from and comes out square.
TextArrangement Arrange(std::string_view markup, gfx::Rect box, Alignment alignment = {}, bool wrap = true,
                        const SpriteAtlas* atlas = nullptr) {
    return ArrangeText(ParseRichText(markup, KSize), FixedAdvanceTextLayout{}, {"body", box, alignment, wrap, atlas});
}

struct Piece {
    std::string text;
    gfx::Rect rect;
    friend bool operator==(const Piece&, const Piece&) = default;
};

std::vector<Piece> Pieces(const TextArrangement& arrangement) {
    std::vector<Piece> pieces;
    for (const PlacedRun& placed : arrangement.pieces) pieces.push_back({placed.text, placed.rect});
    return pieces;
}

// GoogleTest finds this through the argument's namespace and uses it in failure messages, which
// would otherwise show raw bytes.
void PrintTo(const Piece& piece, std::ostream* os) {
    *os << "\"" << piece.text << "\" @(" << piece.rect.x << "," << piece.rect.y << " " << piece.rect.width << "x"
        << piece.rect.height << ")";
}

TEST(ArrangeText, WrapsBeforeTheWordThatCrossesTheEdgeAndDropsSpacesAtTheBreak) {
    // 10 characters fit; "alpha beta" is exactly 10.
    const auto arrangement = Arrange("alpha beta gamma", {0, 0, 100, 200});
    // An exact fit stays on its line, so only text past the edge breaks. The space before "gamma"
    // belongs to neither line, which keeps the first piece at 100 and not 110.
    EXPECT_EQ(Pieces(arrangement), (std::vector<Piece>{{"alpha beta", {0, 0, 100, 20}}, {"gamma", {0, 20, 50, 20}}}));
    EXPECT_EQ(arrangement.size, (gfx::Vec2{100, 40}));
}

TEST(ArrangeText, WithoutWrapOnlyLineBreaksStartLines) {
    EXPECT_EQ(Pieces(Arrange("alpha beta gamma\nx", {0, 0, 50, 200}, {}, false)),
              (std::vector<Piece>{{"alpha beta gamma", {0, 0, 160, 20}}, {"x", {0, 20, 10, 20}}}));
}

// The long word is 130 wide in a box of 50. It is neither split nor cut off, and the word after it
// starts a new line.
TEST(ArrangeText, AWordLongerThanTheBoxKeepsItsOwnLine) {
    EXPECT_EQ(Pieces(Arrange("a extraordinary b", {0, 0, 50, 200})),
              (std::vector<Piece>{{"a", {0, 0, 10, 20}}, {"extraordinary", {0, 20, 130, 20}}, {"b", {0, 40, 10, 20}}}));
}

// No space stands between icon and digits, so they wrap as one word: 70 + 20 + 30 = 120 moves both
// down. The icon shows up as a piece with empty text.
TEST(ArrangeText, AnIconAndItsNumberNeverSplit) {
    // "Price: " is 70 wide, icon 20 and "100" 30 would cross 100.
    EXPECT_EQ(Pieces(Arrange("Price: <sprite index=0>100", {0, 0, 100, 200})),
              (std::vector<Piece>{{"Price:", {0, 0, 60, 20}}, {"", {0, 20, 20, 20}}, {"100", {20, 20, 30, 20}}}));
}

TEST(ArrangeText, IconsTakeTheAspectOfTheirSprite) {
    gfx::Sprite wide;
    wide.bitmap = std::make_shared<gfx::Bitmap>(64, 32);
    wide.rect = {0, 0, 64, 32};
    // The only sprite is twice as wide as it is tall, so at a height of 20 its icon is 40 wide.
    const SpriteAtlas atlas({wide});
    const auto arrangement = Arrange("<sprite index=0><sprite index=1>", {0, 0, 500, 100}, {}, true, &atlas);
    ASSERT_EQ(arrangement.pieces.size(), 2u);
    EXPECT_EQ(arrangement.pieces[0].rect, (gfx::Rect{0, 0, 40, 20}));
    EXPECT_EQ(arrangement.pieces[1].rect, (gfx::Rect{40, 0, 20, 20}));  // unknown index: square
}

struct AlignCase {
    const char* name;
    Alignment alignment;
    gfx::Rect expected;  // of "abcd" (40 x 20) in a 100 x 60 box at (10, 5)
};

class ArrangeAlignment : public testing::TestWithParam<AlignCase> {};

TEST_P(ArrangeAlignment, PlacesTheBlockInTheBox) {
    const auto arrangement = Arrange("abcd", {10, 5, 100, 60}, GetParam().alignment);
    ASSERT_EQ(arrangement.pieces.size(), 1u);
    EXPECT_EQ(arrangement.pieces[0].rect, GetParam().expected);
}

using H = HorizontalAlignment;
using V = VerticalAlignment;
// The box leaves 60 free across and 40 down. Centring adds half of that to (10, 5), giving (40,
// 25), and bottom right adds all of it, giving (70, 45).
INSTANTIATE_TEST_SUITE_P(
    Alignments, ArrangeAlignment,
    testing::Values(AlignCase{"TopLeft", {H::Left, V::Top}, {10, 5, 40, 20}},
                    AlignCase{"MiddleCenter", {H::Center, V::Middle}, {40, 25, 40, 20}},
                    AlignCase{"BottomRight", {H::Right, V::Bottom}, {70, 45, 40, 20}}),
    [](const testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST(ArrangeText, CentresEachLineOnItsOwnWidth) {
    const auto arrangement = Arrange("ab\nabcd", {0, 0, 100, 100}, {H::Center, V::Top});
    // Each line has its own margin: (100 - 20) / 2 = 40 for "ab" and (100 - 40) / 2 = 30 for
    // "abcd".
    EXPECT_EQ(Pieces(arrangement), (std::vector<Piece>{{"ab", {40, 0, 20, 20}}, {"abcd", {30, 20, 40, 20}}}));
}

TEST(ArrangeText, SmallerRunsSitOnTheLineBottom) {
    const auto arrangement = Arrange("ab<size=50%>cd", {0, 0, 100, 100});
    // At half size "cd" is 10 tall and 5 wide per character. It starts at y = 10 so that its
    // bottom meets that of the taller run at 20.
    EXPECT_EQ(Pieces(arrangement), (std::vector<Piece>{{"ab", {0, 0, 20, 20}}, {"cd", {20, 10, 10, 10}}}));
}

TEST(ArrangeText, EmptyLinesKeepTheirHeight) {
    const auto arrangement = Arrange("a\n\nb", {0, 0, 100, 100});
    // The empty middle line gives no piece but still takes 20, which puts "b" at 40.
    EXPECT_EQ(Pieces(arrangement), (std::vector<Piece>{{"a", {0, 0, 10, 20}}, {"b", {0, 40, 10, 20}}}));
}

}  // namespace
}  // namespace engine::ui
