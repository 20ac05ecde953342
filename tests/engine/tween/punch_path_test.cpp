/*
 * Tests punches, which swing a vector out and return it to its start, and paths, which move a
 * vector through a list of points. The fixture owns the vectors, and tweens reach them through
 * getters and setters that capture it. RunSampling steps time finely and looks at the value after
 * each step, so the tests can judge the whole movement and not just where it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/gfx/math.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

using namespace engine;
using namespace engine::tween;
using gfx::Vec3;

namespace {

// A power of two, so repeated steps add up exactly in binary and a one second tween ends on step
// 256.
constexpr double kStep = 1.0 / 256;

class PunchPathTest : public test::TweenFixture {
protected:
    Tween PunchScale(Vec3 strength, double duration, int vibrato, float elasticity) {
        return manager.Punch([this] { return scale; }, [this](Vec3 v) { scale = v; }, strength, duration, vibrato,
                             elasticity);
    }
    Tween Fly(std::vector<Vec3> points, double duration) {
        return manager.Path([this] { return position; }, [this](Vec3 v) { position = v; }, std::move(points),
                            duration);
    }
    // Steps time to the end of `tween`, calling `sample` after each step.
    template <class Sample>
    void RunSampling(const Tween& tween, Sample sample) {
        // The sample also runs after the step that ends the tween, so the final value is seen too.
        // A tween with endless loops would keep this loop running forever.
        while (tween.IsActive()) {
            manager.Update(kStep, kStep);
            sample();
        }
    }

    Vec3 scale{1, 1, 1};
    Vec3 position{0, 0, 0};
};

struct PunchCase {
    int vibrato;
    float elasticity;
    bool swingsBack;  // past the start, against the strength
    // A value of scale.x, which starts at 2 and has 0.2 of strength to swing by.
    float peakAtLeast;
};

class PunchTest : public PunchPathTest, public ::testing::WithParamInterface<PunchCase> {};

}  // namespace

TEST_P(PunchTest, SwingsAlongTheStrengthAndComesBackToTheStart) {
    const auto [vibrato, elasticity, swingsBack, peakAtLeast] = GetParam();
    // Differs from the fixture's starting value of 1, so a punch that assumed a scale of 1 would
    // fail.
    scale = {2, 2, 2};  // read when the punch starts
    auto punch = PunchScale({0.2f, 0.4f, 0}, 0.5, vibrato, elasticity).SetEase(Ease::Linear);
    float highest = 2;
    float lowest = 2;
    RunSampling(punch, [&] {
        highest = std::max(highest, scale.x);
        lowest = std::min(lowest, scale.x);
        // The strength is 0.4 in y and 0.2 in x, so y must be twice as far from its start as x at
        // each sample.
        EXPECT_NEAR(scale.y - 2, 2 * (scale.x - 2), 1e-5);  // along the strength only
        EXPECT_EQ(scale.z, 2);
    });
    EXPECT_EQ(scale, (Vec3{2, 2, 2}));
    EXPECT_GT(highest, peakAtLeast);
    // Start plus full strength, 2 + 0.2, is the ceiling for the swing.
    EXPECT_LE(highest, 2.2f);
    // The bound follows elasticity: x must dip below 1.95 at 1 and below 1.975 at 0.5. Without a
    // swing back, x must not drop under 2 at all.
    if (swingsBack) EXPECT_LT(lowest, 2 - 0.05f * elasticity);
    else EXPECT_EQ(lowest, 2);
}

INSTANTIATE_TEST_SUITE_P(Punches, PunchTest,
                         testing::Values(PunchCase{10, 1, true, 2.15f}, PunchCase{10, 0.5f, true, 2.15f},
                                         PunchCase{10, 0, false, 2.15f}, PunchCase{4, 1, true, 2.14f},
                                         PunchCase{0, 1, false, 2.1f}));  // at least one swing

TEST_F(PunchPathTest, CompletingAPunchLeavesTheStartValue) {
    auto punch = PunchScale({0.2f, 0.2f, 0.2f}, 0.3, 10, 1);
    manager.Update(0.05, 0.05);
    EXPECT_NE(scale, (Vec3{1, 1, 1}));
    // Completing partway through must land on the start value and not on start plus strength.
    punch.Complete();
    EXPECT_EQ(scale, (Vec3{1, 1, 1}));
}

TEST_F(PunchPathTest, APathStartsAtTheCurrentValueAndPassesThroughEveryPoint) {
    position = {1, 1, 0};
    const std::vector<Vec3> points = {{3, 4, 0}, {6, 1, 2}, {8, 5, 2}};
    auto flight = Fly(points, 2).SetEase(Ease::Linear);
    std::vector<float> closest(points.size(), std::numeric_limits<float>::max());
    // A step of zero starts the flight without moving it, so the position must still be the one it
    // was given.
    manager.Update(0, 0);
    EXPECT_EQ(position, (Vec3{1, 1, 0}));
    RunSampling(flight, [&] {
        // Keeps the nearest approach to each point. Two seconds make 512 steps over roughly 13
        // units, about 0.025 per step, so the 0.05 limit below leaves room for a point that falls
        // between samples.
        for (size_t i = 0; i < points.size(); ++i) closest[i] = std::min(closest[i], (position - points[i]).Length());
    });
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(closest[i], 0.05f) << "point " << i;
    EXPECT_EQ(position, points.back());
}

TEST_F(PunchPathTest, APathIsFlownAtAnEvenSpeed) {
    // A short first leg and a long second one: halfway in time is halfway in length.
    auto flight = Fly({{1, 0, 0}, {1, 9, 0}}, 1).SetEase(Ease::Linear);
    std::vector<Vec3> samples{position};
    RunSampling(flight, [&] { samples.push_back(position); });
    std::vector<float> travelled{0};
    for (size_t i = 1; i < samples.size(); ++i) {
        travelled.push_back(travelled.back() + (samples[i] - samples[i - 1]).Length());
    }
    // There are 257 samples, so index 128 is half the time and index 64 a quarter. The legs are
    // about 1 and 9 long; giving each leg half the time would put the halfway sample near a tenth
    // of the length instead.
    EXPECT_NEAR(travelled[samples.size() / 2] / travelled.back(), 0.5, 0.02);
    EXPECT_NEAR(travelled[samples.size() / 4] / travelled.back(), 0.25, 0.02);
}

TEST_F(PunchPathTest, RelativePathPointsAreOffsetsAndOvershootCarriesOnPastTheEnd) {
    position = {10, 10, 0};
    auto flight = Fly({{0, 4, 0}}, 1).SetRelative().SetEase(Ease::OutBack);
    float highest = 0;
    RunSampling(flight, [&] { highest = std::max(highest, position.y); });
    // The offset of 4 from y = 10 ends at 14. OutBack runs beyond 1 before it settles, so the path
    // must carry on past its last point and then return.
    EXPECT_GT(highest, 14.1f);
    EXPECT_EQ(position, (Vec3{10, 14, 0}));
}
