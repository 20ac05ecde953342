/*
 * Checks that ParseJson limits nesting and keeps its error messages short, and that the excerpt
 * functions cut long text. The same nesting cases run against nlohmann's json and ordered_json,
 * through Parses. Excerpt keeps the characters as they are, while QuotedExcerpt gives a JSON
 * string with escapes.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/json_text.hpp"

using engine::platform::Excerpt;
using engine::platform::JsonError;
using engine::platform::KMaxJsonDepth;
using engine::platform::ParseJson;

namespace {

std::string NestedLists(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
std::string NestedObjects(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
}

// Only the depth error counts as a refusal: a JsonError with other text fails the test, so a
// mistyped case cannot pass for one nested too deep.
template <class Json>
bool Parses(const std::string& text) {
    try {
        ParseJson<Json>(text);
        return true;
    } catch (const JsonError& error) {
        EXPECT_EQ(std::string(error.what()), "JSON nested deeper than 64 levels");
        return false;
    }
}

}  // namespace

// The sanitizer build overflowed its stack on 15,000 levels, the release build on
// 50,000; the bound keeps both far away.
TEST(JsonText, NestingIsBoundedInBothJsonKinds) {
    struct Case {
        std::string text;
        bool parses;
    };
    // The bound is 64 levels, counted from the outermost bracket. The last case opens 1 + 10 + 63
    // = 74 lists, but at most 1 + 63 = 64 at once, so it parses.
    const Case cases[] = {
        {NestedLists(KMaxJsonDepth), true},
        {NestedLists(KMaxJsonDepth + 1), false},
        {NestedObjects(KMaxJsonDepth), true},
        {NestedObjects(KMaxJsonDepth + 1), false},
        {NestedLists(50'000), false},
        {R"({"deep":)" + NestedLists(50'000) + R"(,"next":1})", false},
        {"[" + NestedLists(10) + "," + NestedLists(KMaxJsonDepth - 1) + "]", true},  // depth, not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(Parses<nlohmann::json>(c.text), c.parses);
        EXPECT_EQ(Parses<nlohmann::ordered_json>(c.text), c.parses);
    }
}

TEST(JsonText, ParseErrorsQuoteAShortPrefixOfTheInput) {
    const std::string huge(1'000'000, 'x');
    for (const std::string& text : {"\"" + huge, "[1, " + huge + "]", std::string("{not json")}) {
        try {
            ParseJson<nlohmann::json>(text);
            ADD_FAILURE() << "parsed";
        } catch (const JsonError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("[json.exception.parse_error.101] parse error at line 1")) << message;
            EXPECT_LT(message.size(), 300u) << message.substr(0, 300);
        }
    }
}

TEST(JsonText, ExcerptKeepsShortTextAndCutsLongTextOnACharacterBoundary) {
    EXPECT_EQ(Excerpt("short", 10), "short");
    EXPECT_EQ(Excerpt("0123456789", 10), "0123456789");
    // The limit is in bytes and covers only the kept text; the mark and the full size come on top.
    EXPECT_EQ(Excerpt("0123456789ab", 10), "0123456789… (12 bytes)");
    // "é" is two bytes; a cut inside it moves before it.
    EXPECT_EQ(Excerpt("abcdefghi\xC3\xA9z", 10), "abcdefghi… (12 bytes)");
    // 80 bytes are kept: the opening quote and 79 letters, out of 200 letters and two quotes.
    EXPECT_EQ(engine::platform::JsonExcerpt(nlohmann::json(std::string(200, 'v'))),
              "\"" + std::string(79, 'v') + "… (202 bytes)");
}

TEST(JsonText, AQuotedExcerptEscapesWhatWouldReachATerminalRawAndIsCut) {
    using engine::platform::QuotedExcerpt;
    EXPECT_EQ(QuotedExcerpt("Spin"), "\"Spin\"");
    // The length is passed because a zero byte stands inside the literal and would otherwise end
    // it.
    EXPECT_EQ(QuotedExcerpt(std::string("Boost\r\n\x1b[2J\0x", 13)), R"("Boost\r\n\u001b[2J\u0000x")");
    EXPECT_EQ(QuotedExcerpt("say \"hi\" \\"), R"("say \"hi\" \\")");
    EXPECT_EQ(QuotedExcerpt("\xff"), "\"\xEF\xBF\xBD\"") << "not UTF-8: a replacement character";
    EXPECT_EQ(QuotedExcerpt(std::string(200, 'v')), "\"" + std::string(79, 'v') + "… (202 bytes)");
}
