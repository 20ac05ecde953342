/*
 * Pins down how markup becomes a list of styled runs. Small builders make the expected runs, and a
 * table feeds each markup string to ParseRichText and compares the whole list. A tag that is
 * understood changes the style of what follows and vanishes from the text, while one that is not
 * stays in the text as written. PlainTextRuns is the route that reads no tags.
 */
#include "engine/ui/rich_text.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// The default size equals the base size the parse test passes in, so a builder called without a
// size stands for unscaled text.
TextRun Plain(std::string text, float size = 40) {
    TextRun run;
    run.text = std::move(text);
    run.fontSize = size;
    return run;
}

// An icon run leaves its text empty and is told apart by its index, but it still carries the font
// size in force.
TextRun Icon(int index, float size = 40) {
    TextRun run;
    run.spriteIndex = index;
    run.fontSize = size;
    return run;
}

TextRun Colored(std::string text, gfx::Color color) {
    TextRun run = Plain(std::move(text));
    run.color = color;
    return run;
}

TextRun Bold(std::string text) {
    TextRun run = Plain(std::move(text));
    run.bold = true;
    return run;
}

TextRun Linked(std::string text, std::string link) {
    TextRun run = Plain(std::move(text));
    run.link = std::move(link);
    return run;
}

struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<TextRun> runs;
};

class RichTextParse : public testing::TestWithParam<ParseCase> {};

// Percentages are taken of the base size 40, so size=70% gives 28, while size=20 sets 20 outright.
TEST_P(RichTextParse, GivesStyledRuns) {
    EXPECT_EQ(ParseRichText(GetParam().markup, 40), GetParam().runs);
}

const gfx::Color KRed = gfx::Color::FromRgb(0xFF0000);

// A closing tag brings back the style from before its opener: sizes in the AbsoluteSizeClosed case
// go 40, 20, 40. A refused tag does not split the text either, so "<color=red>x" is one run and
// not two. In ColorWithAlpha the last two hex digits are the alpha, 80 hex being 128 of 255.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    testing::Values(
        ParseCase{"Empty", "", {}},
        ParseCase{"PlainText", "Tap to continue", {Plain("Tap to continue")}},
        ParseCase{"CoinPrice", "<sprite index=0>250", {Icon(0), Plain("250")}},
        ParseCase{"SpriteShortForm", "<sprite=3>", {Icon(3)}},
        ParseCase{"QuotedSpriteIndex", "<sprite index=\"2\">", {Icon(2)}},
        ParseCase{"RelativeSize", "Install<size=70%>\nTap to continue",
                  {Plain("Install"), Plain("\nTap to continue", 28)}},
        ParseCase{"AbsoluteSizeClosed", "a<size=20>b</size>c", {Plain("a"), Plain("b", 20), Plain("c")}},
        ParseCase{"Color", "<color=#FF0000>red</color> rest", {Colored("red", KRed), Plain(" rest")}},
        ParseCase{"ColorWithAlpha", "<color=#FF000080>x", {Colored("x", KRed.WithAlpha(128 / 255.0f))}},
        ParseCase{"Bold", "<b>Bold</b> text", {Bold("Bold"), Plain(" text")}},
        ParseCase{"QuotedLink", "Read the <link=\"privacy\">policy</link>.",
                  {Plain("Read the "), Linked("policy", "privacy"), Plain(".")}},
        ParseCase{"BareLink", "<link=terms>Terms</link>", {Linked("Terms", "terms")}},
        ParseCase{"LinkWithSpaceInQuotes", "<link='a b'>x</link>", {Linked("x", "a b")}},
        ParseCase{"UpperCaseTags", "<B>x</B>", {Bold("x")}},
        ParseCase{"UnclosedTagRunsToEnd", "<b>all bold", {Bold("all bold")}},
        ParseCase{"NestedStylesCombine", "<b><color=#FF0000>x</color>y</b>",
                  {[] {
                       // No builder sets two styles, so this run is made in place. Closing the
                       // inner colour must leave the outer bold in force, which is why y is still
                       // bold.
                       TextRun run = Colored("x", gfx::Color::FromRgb(0xFF0000));
                       run.bold = true;
                       return run;
                   }(),
                   Bold("y")}},
        ParseCase{"UnknownTagStaysText", "<i>x</i>", {Plain("<i>x</i>")}},
        ParseCase{"StrayCloseStaysText", "x</b>", {Plain("x</b>")}},
        ParseCase{"BadColorStaysText", "<color=red>x", {Plain("<color=red>x")}},
        ParseCase{"NegativeSpriteStaysText", "<sprite index=-1>", {Plain("<sprite index=-1>")}},
        ParseCase{"ZeroSizeStaysText", "<size=0%>x", {Plain("<size=0%>x")}},
        ParseCase{"EmptyLinkStaysText", "<link=>x", {Plain("<link=>x")}},
        ParseCase{"UnterminatedQuoteStaysText", "<link=\"x>y", {Plain("<link=\"x>y")}},
        ParseCase{"LoneAngleBracket", "3 < 4", {Plain("3 < 4")}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The tags come back inside a single run. An empty string gives no runs at all, not one empty run,
// which matches the Empty case of the parser.
TEST(PlainTextRuns, KeepTagsAsText) {
    EXPECT_EQ(PlainTextRuns("<b>x</b>", 30), std::vector<TextRun>{Plain("<b>x</b>", 30)});
    EXPECT_TRUE(PlainTextRuns("", 30).empty());
}

}  // namespace
}  // namespace engine::ui
