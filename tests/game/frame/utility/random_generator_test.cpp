/*
 * Checks that outcomes are drawn by laying their weights end to end from 0 and picking the range
 * that holds a draw from [0, 1). A scripted source stands in for the random one where range
 * borders, gaps and totals above 1 must be hit exactly, while a seeded source checks the
 * proportions over many draws. Invalid outcome lists must be refused on construction.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/log_capture.hpp"
#include "game/frame/utility/random_generator.hpp"

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::LogLine;
using utility::RandomGenerator;

namespace {

// Hands out the draws a test asks for.
struct ScriptedSource {
    // at() throws when the script runs out, so a generator that draws more often than planned
    // fails the test.
    double NextDouble() { return draws.at(next++); }
    std::vector<double> draws;
    size_t next = 0;
};

using Generator = RandomGenerator<std::string, ScriptedSource>;

TEST(RandomGeneratorTest, DrawsLandInHalfOpenRangesLaidEndToEnd) {
    struct Case {
        double draw;
        std::string expected;
    };
    const std::vector<Case> cases{
        {0.0, "A"}, {0.2499999, "A"}, {0.25, "B"}, {0.5, "B"}, {std::nextafter(1.0, 0.0), "B"},
    };
    for (const Case& c : cases) {
        ScriptedSource source{{c.draw}};
        // A takes [0, 0.25), Never the empty range [0.25, 0.25) and B [0.25, 1), so a draw of
        // exactly 0.25 belongs to B.
        Generator generator(source, {{"A", 0.25}, {"Never", 0}, {"B", 0.75}});
        EXPECT_EQ(generator.GetRandom(), c.expected) << c.draw;
    }
}

TEST(RandomGeneratorTest, ZeroWeightOutcomeIsNeverDrawn) {
    ScriptedSource source{{0.0, 0.6, 0.6}};
    Generator generator(source, {{"A", 0.6}, {"B", 0.4}});
    generator.AddOutcome("Zero", 0);
    EXPECT_EQ(generator.GetRandom(), "A");
    EXPECT_EQ(generator.GetRandom(), "B");
    EXPECT_EQ(generator.GetRandom(), "B");
}

TEST(RandomGeneratorTest, TotalAboveOneIsLoggedAndTheOutcomesBeyondOneAreNeverDrawn) {
    ScriptedSource source{{0.999, 0.2}};
    Generator generator(source, {{"A", 0.5}, {"B", 0.5}, {"Beyond", 0.5}});
    // Capturing starts after construction, so the two lines come from the two draws, one each.
    LogCapture log;
    EXPECT_EQ(generator.GetRandom(), "B");
    EXPECT_EQ(generator.GetRandom(), "A");
    const LogLine line{LogLevel::Error, "Max Value is higher then 1: 1.5"};
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{line, line}));
}

// As a double, 1.0f / 7.0f is slightly above 1/7, so seven shares total about 1.00000004; an
// excess this small must be tolerated.
TEST(RandomGeneratorTest, ATotalAboveOneByRoundingIsNotLogged) {
    // Seven weights normalised in single precision, as the slot machine does.
    const float share = 1.0f / 7.0f;
    ScriptedSource source{{0.5}};
    Generator::Outcomes outcomes;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) outcomes.emplace_back(name, share);
    Generator generator(source, outcomes);
    LogCapture log;
    generator.GetRandom();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RandomGeneratorTest, DrawInNoRangeTakesTheLastOutcomeWithPositiveWeight) {
    // Weights that sum to less than 1 leave a gap at the top end.
    ScriptedSource source{{0.95, std::nextafter(1.0, 0.0)}};
    // B ends at 0.9, so both draws fall in the gap. Zero is listed last but has no weight, so B
    // takes them.
    Generator generator(source, {{"A", 0.3}, {"B", 0.6}, {"Zero", 0}});
    EXPECT_EQ(generator.GetRandom(), "B");
    EXPECT_EQ(generator.GetRandom(), "B");
}

TEST(RandomGeneratorTest, SetUpRefusesWhatCouldNotBeDrawn) {
    ScriptedSource source;
    EXPECT_THROW(Generator(source, {}), std::invalid_argument);
    EXPECT_THROW(Generator(source, {{"A", 0}, {"B", 0}}), std::invalid_argument);
    EXPECT_THROW(Generator(source, {{"A", -0.5}, {"B", 1}}), std::invalid_argument);
    // NaN < 0 is false, so a plain test for negative weights would let it through.
    EXPECT_THROW(Generator(source, {{"A", std::numeric_limits<double>::quiet_NaN()}}), std::invalid_argument);
    EXPECT_THROW(Generator(source, {{"A", 0.5}, {"A", 0.5}}), std::invalid_argument);
}

TEST(RandomGeneratorTest, SeededSourceDrawsEveryOutcomeInProportion) {
    engine::platform::Random random(42);
    RandomGenerator<int> generator(random, {{1, 0.2}, {2, 0.8}});
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[generator.GetRandom()];
    // The standard deviation is sqrt(10000 * 0.2 * 0.8) = 40, so 200 allows five of them; the
    // fixed seed makes the result repeatable.
    EXPECT_NEAR(counts[1], 2000, 200);
    EXPECT_NEAR(counts[2], 8000, 200);
}

}  // namespace
