// The command line: numbers are read exactly or refused with one line that says
// what was expected.
#include "app/options.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

using ::testing::HasSubstr;

// Runs ParseOptions in-process on hand-written argument lists and checks its exit code, the
// options it filled in and the text it wrote as errors. Every test goes through Parse, which
// gathers these three into one Parsed value. The tests take an empty exitCode to mean that the
// arguments were accepted, and a value to mean that the program should stop with that code. They
// therefore check exitCode first and read the options or the errors after it.
struct Parsed {
    std::optional<int> exitCode;
    Options options;
    std::string errors;
};

// The list is taken by value because a program name goes in front and the parser gets writable
// pointers into the strings. The insert must stay ahead of the loop: growing the vector afterwards
// could move the strings and leave argv pointing at freed memory. Text written to out is dropped.
Parsed Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "fernwick");
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    Parsed parsed;
    std::ostringstream out, err;
    parsed.exitCode = ParseOptions(static_cast<int>(argv.size()), argv.data(), parsed.options, out, err);
    parsed.errors = err.str();
    return parsed;
}

TEST(Options, NumbersOutsideTheirRangeOrNotPlainDecimalsAreRefusedOnOneLine) {
    struct Case {
        std::vector<std::string> arguments;
        const char* expected;
    };
    // 9223372036854775808 and 18446744073709551616 each lie one above the largest int64_t and
    // uint64_t. Others, such as 2.5 or 1e3, begin with valid digits, so a reader that stopped at
    // the first odd character would wrongly accept them as 2 or 1.
    const Case cases[] = {
        {{"--frames", "abc"}, "--frames: expected a whole number from 0 to 9223372036854775807, got 'abc'"},
        {{"--frames", "9223372036854775808"}, "got '9223372036854775808'"},
        {{"--frames=-3"}, "got '-3'"},
        {{"--frames", "0x10"}, "got '0x10'"},
        {{"--frames", "2.5"}, "got '2.5'"},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
        {{"--seed", "18446744073709551616"}, "got '18446744073709551616'"},
        {{"--seed", "1e3"}, "got '1e3'"},
        {{"--from-notification", "0x10"}, "--from-notification: expected a whole number from 0 to 9223372036854775807"},
        {{"--from-notification", "99999999999999999999"}, "got '99999999999999999999'"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.arguments);
        // An assertion rather than an expectation, because the next line dereferences the
        // optional.
        ASSERT_TRUE(parsed.exitCode) << c.expected;
        EXPECT_NE(*parsed.exitCode, 0) << c.expected;
        EXPECT_THAT(parsed.errors, HasSubstr(c.expected));
        // Exactly one newline means that no usage text or second message may follow the error.
        EXPECT_EQ(std::count(parsed.errors.begin(), parsed.errors.end(), '\n'), 1) << parsed.errors;
    }
}

TEST(Options, NumbersAreReadUpToTheEndsOfTheirRange) {
    const auto largest = Parse({"--frames", "9223372036854775807", "--seed", "18446744073709551615"});
    ASSERT_FALSE(largest.exitCode) << largest.errors;
    EXPECT_EQ(largest.options.frames, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(largest.options.seed, std::numeric_limits<uint64_t>::max());

    const auto smallest = Parse({"--frames", "0", "--seed", "0"});
    ASSERT_FALSE(smallest.exitCode) << smallest.errors;
    EXPECT_EQ(smallest.options.frames, 0);
    // An empty optional never equals a value, so this also proves that a given 0 is kept apart
    // from no seed at all.
    EXPECT_EQ(smallest.options.seed, 0u);
    EXPECT_FALSE(Parse({}).options.seed) << "no seed given: the system chooses";
}

TEST(Options, AWindowSizeIsTwoPlainDecimalsOfPixelsOrRefused) {
    const auto tall = Parse({"--window-size", "1080x2400"});
    ASSERT_FALSE(tall.exitCode) << tall.errors;
    ASSERT_TRUE(tall.options.windowSize);
    EXPECT_EQ(tall.options.windowSize->width, 1080);
    EXPECT_EQ(tall.options.windowSize->height, 2400);
    EXPECT_FALSE(Parse({}).options.windowSize) << "none given: the run's default";

    // Two entries miss the range by one: 1 is below the least width of 2, and 8193 is above the
    // largest height of 8192. The others break the form: a missing side, a capital X, a third
    // number, a sign, a leading space or a hexadecimal prefix.
    for (const char* refused : {"1080", "1080x", "x1920", "1080X1920", "1080x1920x3", "+1080x1920", " 1080x1920",
                                "1x1920", "1080x8193", "0x10x1920"}) {
        const auto parsed = Parse({"--window-size", refused});
        ASSERT_TRUE(parsed.exitCode) << refused;
        EXPECT_NE(*parsed.exitCode, 0) << refused;
        EXPECT_THAT(parsed.errors, HasSubstr("--window-size: expected WIDTHxHEIGHT (2 to 8192 pixels each), got '" +
                                             std::string(refused) + "'"));
    }
}

}  // namespace
}  // namespace app
