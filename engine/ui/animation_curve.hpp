#pragma once
// Keyframes of one value over a clip's time, linear between keys and held flat
// before the first and after the last.
#include <initializer_list>
#include <vector>

namespace engine::ui {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve final {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    void AddKey(Keyframe key);
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine::ui
