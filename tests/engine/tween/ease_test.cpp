/*
 * Checks the easing curves at their ends and middle, then how the overshoot argument shapes the
 * back eases, and which ease is the default.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.hpp"

using namespace engine::tween;

namespace {

struct EaseCase {
    Ease ease;
    double atHalf;
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

}  // namespace

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndPassesTheHalfwayValue) {
    const auto [ease, atHalf] = GetParam();
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-12);
    // Looser than at the ends because the table holds rounded values: InSine at half is 1 -
    // cos(45°), about 0.2928932, and OutQuad is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(Evaluate(ease, 0.5), atHalf, 1e-6);
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest,
                         testing::Values(EaseCase{Ease::Linear, 0.5}, EaseCase{Ease::InSine, 0.2928932},
                                         EaseCase{Ease::OutSine, 0.7071068}, EaseCase{Ease::InOutSine, 0.5},
                                         EaseCase{Ease::InCubic, 0.125}, EaseCase{Ease::OutQuad, 0.75},
                                         EaseCase{Ease::InBack, -0.0876975}, EaseCase{Ease::OutBack, 1.0876975},
                                         EaseCase{Ease::InOutBack, 0.5}));

TEST(Ease, OvershootSetsHowFarTheBackEasesGoBeyondTheirEnds) {
    // With overshoot s the value at half is 1 - (s + 1) / 8 + s / 4. For 1.1 that is 1 - 0.2625 +
    // 0.275 = 1.0125.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5, 1.1), 1.0125, 1e-9);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5, 0), 0.875, 1e-9);  // no overshoot: a plain cubic rise
    // The in-out form leaves the range on both sides: below 0 in the first half, above 1 in the
    // second.
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.25), 0);
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.75), 1);
}

TEST(Ease, NewTweensDefaultToOutQuad) { EXPECT_EQ(KDefaultEase, Ease::OutQuad); }
