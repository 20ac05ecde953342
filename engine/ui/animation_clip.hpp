#pragma once
// An animation defined in code: a duration, whether it loops, curves that write
// their value through a setter when the clip is sampled, and named events at given
// times. Clips are shared, immutable once built, between the animators using them.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/animation_curve.hpp"

namespace engine::ui {

struct AnimationEvent {
    float time = 0;
    std::string name;
};

class AnimationClip final {
public:
    using Setter = std::function<void(float)>;

    AnimationClip(float duration, bool looping);

    // Builders, for chaining.
    AnimationClip& AddCurve(AnimationCurve curve, Setter setter);
    // An event at `time`, clamped to the clip; events fire in time order.
    AnimationClip& AddEvent(float time, std::string name);
    AnimationClip& AddEventAtEnd(std::string name) { return AddEvent(_duration, std::move(name)); }

    float Duration() const { return _duration; }
    bool Looping() const { return _looping; }
    const std::vector<AnimationEvent>& Events() const { return _events; }

    // Writes every curve's value at `time` (seconds into the clip).
    void Sample(float time) const;

private:
    struct Track {
        AnimationCurve curve;
        Setter setter;
    };

    float _duration;
    bool _looping;
    std::vector<Track> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace engine::ui
