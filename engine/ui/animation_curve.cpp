/*
 * Keeps keyframes sorted as they are added, so that evaluation can find the pair around a time by
 * binary search and blend between them.
 */
#include "engine/ui/animation_curve.hpp"

#include <algorithm>

namespace engine::ui {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

void AnimationCurve::AddKey(Keyframe key) {
    // A key lands after others at its time, so two interior keys at one time make a jump: the
    // first added ends one span, the last added begins the next.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Keys (0, 0) and (2, 10) at time 0.5 give 0 + 10 * 0.5 / 2 = 2.5.
    return a.value + (b.value - a.value) * (time - a.time) / span;
}

}  // namespace engine::ui
