/*
 * Checks that text is accepted when the whole of it is one number of the requested type, and
 * otherwise gives an empty result.
 */
#include "engine/text/parse_number.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine::text {
namespace {

TEST(ParseNumber, ReadsTextThatIsOnlyTheNumber) {
    EXPECT_EQ(ParseNumber<int>("42"), 42);
    EXPECT_EQ(ParseNumber<int>("-7"), -7);
    // Too large for 32 bits, so the parse must run at the width of the requested type.
    EXPECT_EQ(ParseNumber<int64_t>("9000000000"), 9000000000);
    EXPECT_EQ(ParseNumber<float>("2.5"), 2.5f);
    EXPECT_EQ(ParseNumber<float>("-0.25"), -0.25f);
    EXPECT_EQ(ParseNumber<uint32_t>("FF8000", 16), 0xFF8000u);
}

TEST(ParseNumber, AnythingElseGivesNothing) {
    // Several of these begin with a valid number: stopping at the first bad character would turn
    // "1a" into 1 and "0x10" into 0.
    for (const char* text : {"", " 1", "1 ", "1a", "+1", "0x10", "--1", "1.5"}) {
        EXPECT_FALSE(ParseNumber<int>(text)) << '"' << text << '"';
    }
    for (const char* text : {"", "1.5f", "1,5", " 2"}) {
        EXPECT_FALSE(ParseNumber<float>(text)) << '"' << text << '"';
    }
    EXPECT_FALSE(ParseNumber<int>("99999999999")) << "out of range";
    EXPECT_FALSE(ParseNumber<uint32_t>("-1")) << "no sign on unsigned";
    EXPECT_FALSE(ParseNumber<uint32_t>("FG", 16));
}

}  // namespace
}  // namespace engine::text
