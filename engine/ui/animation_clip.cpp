/*
 * Builds a clip's tracks and its time-ordered event list, and samples the tracks by passing each
 * curve's value to its setter.
 */
#include "engine/ui/animation_clip.hpp"

#include <algorithm>

namespace engine::ui {

// A negative duration becomes 0, which keeps the clamp range in AddEvent valid.
AnimationClip::AnimationClip(float duration, bool looping) : _duration(std::max(0.0f, duration)), _looping(looping) {}

AnimationClip& AnimationClip::AddCurve(AnimationCurve curve, Setter setter) {
    _tracks.push_back({std::move(curve), std::move(setter)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    AnimationEvent event{std::clamp(time, 0.0f, _duration), std::move(name)};
    // Events at equal times stay in the order they were added.
    const auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
    return *this;
}

void AnimationClip::Sample(float time) const {
    for (const Track& track : _tracks)
        if (track.setter) track.setter(track.curve.Evaluate(time));
}

}  // namespace engine::ui
