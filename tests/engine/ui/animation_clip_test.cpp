/*
 * Checks that an animation curve turns a time into a value and that a clip passes such values to
 * setters and keeps named events. The tests build curves and clips directly and sample them by
 * hand, so no animator or scene node takes part.
 */
#include "engine/ui/animation_clip.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(AnimationCurve, InterpolatesLinearlyAndHoldsBeyondItsKeys) {
    const AnimationCurve curve{{1, 10}, {0, 0}, {2, 0}};  // keys given out of order
    struct Case {
        float time;
        float value;
    };
    // Halfway from (1, 10) to (2, 0) gives 5, which needs the keys sorted first.
    for (const Case& c : std::vector<Case>{{-1, 0}, {0, 0}, {0.25f, 2.5f}, {1, 10}, {1.5f, 5}, {2, 0}, {9, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
    EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

TEST(AnimationClip, SamplesEveryCurveThroughItsSetter) {
    float scale = 0;
    float alpha = 0;
    AnimationClip clip(1, false);
    clip.AddCurve({{0, 1}, {1, 2}}, [&](float v) { scale = v; }).AddCurve({{0, 1}, {1, 0}}, [&](float v) { alpha = v; });
    clip.Sample(0.5f);
    EXPECT_FLOAT_EQ(scale, 1.5f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST(AnimationClip, KeepsEventsInTimeOrderWithinTheClip) {
    AnimationClip clip(2, false);
    // Times are clamped to 0..2, so "late" ties with "end" and stays behind it in insertion order.
    clip.AddEventAtEnd("end").AddEvent(0.5f, "middle").AddEvent(-1, "start").AddEvent(7, "late");
    std::vector<std::string> names;
    std::vector<float> times;
    for (const AnimationEvent& event : clip.Events()) {
        names.push_back(event.name);
        times.push_back(event.time);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"start", "middle", "end", "late"}));
    EXPECT_EQ(times, (std::vector<float>{0, 0.5f, 2, 2}));
}

}  // namespace
}  // namespace engine::ui
