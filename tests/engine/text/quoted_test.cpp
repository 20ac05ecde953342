/*
 * Checks that quoting escapes control bytes, quotes and backslashes and leaves other text alone.
 */
#include "engine/text/quoted.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine::text {
namespace {

TEST(Quoted, EscapesWhatWouldHideOrCutTheTextAndKeepsTheRest) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string expected;
    };
    // The s suffix keeps the text after the embedded zero byte; a plain literal would end there.
    const Case cases[] = {
        {"playButton", R"("playButton")"},
        {"a\0b"s, R"("a\x00b")"},
        {"tab\there\r\n\x7f", R"("tab\x09here\x0d\x0a\x7f")"},
        {R"(say "hi" \o/)", R"("say \"hi\" \\o/")"},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},  // UTF-8 stays as it is
    };
    for (const Case& c : cases) EXPECT_EQ(Quoted(c.text), c.expected) << c.expected;
}

}  // namespace
}  // namespace engine::text
