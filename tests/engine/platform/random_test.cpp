/*
 * Checks that Random repeats its draws for a given seed and keeps them in range. Draws takes a
 * mixed sequence, and two generators with equal seeds must agree on all of it, since one kind of
 * draw using up more of the engine would shift those after it. The range tests use fixed seeds, so
 * a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/platform/random.hpp"

using engine::platform::Random;

namespace {

// A mix of every kind of draw, so any of them changing its use of the engine shows.
std::vector<double> Draws(Random& random) {
    // Floats and ints both fit a double without rounding, so comparing the vectors compares the
    // exact draws.
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.Range(-2.5f, 7.0f));
        draws.push_back(random.Range(-3, 1000));
        draws.push_back(random.Next31());
        draws.push_back(random.NextDouble());
    }
    return draws;
}

}  // namespace

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random first(42);
    Random second(42);
    Random other(43);
    EXPECT_EQ(first.Seed(), 42u);
    auto draws = Draws(first);
    EXPECT_EQ(draws, Draws(second));
    EXPECT_NE(draws, Draws(other));

    Random unseeded;
    // A generator made without a seed still reports the one it chose, which is enough to replay
    // it.
    Random replay(unseeded.Seed());
    EXPECT_EQ(Draws(unseeded), Draws(replay));
}

TEST(Random, TheFirstDrawFollowsTheStandardEngine) {
    // Seeded with 5489, std::mt19937_64 first gives 14514284786278117030 on every
    // standard library; replays across platforms rely on it.
    Random random(5489);
    // Shifting 64 bits right by 33 leaves the top 31, so the result fits an int32 and is never
    // negative.
    EXPECT_EQ(random.Next31(), static_cast<std::int32_t>(14514284786278117030ull >> 33));
}

TEST(Random, DrawsStayInTheirHalfOpenRanges) {
    struct IntCase {
        int min, max;
    };
    // INT_MIN to INT_MAX is wider than an int can hold, and INT_MAX - 1 to INT_MAX leaves a single
    // possible value.
    const IntCase intCases[] = {{0, 1}, {0, 2}, {-5, 5}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-10, -7}};
    Random random(7);
    for (const auto& range : intCases) {
        SCOPED_TRACE(testing::Message() << range.min << ".." << range.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = random.Range(range.min, range.max);
            ASSERT_GE(value, range.min);
            ASSERT_LT(value, range.max);
            seen.insert(value);
        }
        // The width is computed in long long because the full int range would overflow. Narrow
        // ranges must yield all their values: -10 to -7 gives -10, -9 and -8, so three.
        if (static_cast<long long>(range.max) - range.min <= 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.max - range.min));
        }
    }

    struct FloatCase {
        float min, max;
    };
    // The last range is so narrow that rounding would often land on max itself.
    const FloatCase floatCases[] = {{0.0f, 1.0f}, {-3.0f, -1.0f}, {1e6f, 1e6f + 0.5f}, {1.0f, 1.0000002f}};
    for (const auto& range : floatCases) {
        SCOPED_TRACE(testing::Message() << range.min << ".." << range.max);
        for (int i = 0; i < 2000; ++i) {
            float value = random.Range(range.min, range.max);
            ASSERT_GE(value, range.min);
            ASSERT_LT(value, range.max);
        }
    }

    for (int i = 0; i < 2000; ++i) {
        double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        ASSERT_GE(random.Next31(), 0);
    }
}

TEST(Random, AnEmptyOrReversedRangeGivesItsMin) {
    Random random(1);
    EXPECT_EQ(random.Range(4, 4), 4);
    // Min is returned even when it is the larger bound.
    EXPECT_EQ(random.Range(9, 2), 9);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(3.0f, -1.0f), 3.0f);
}
