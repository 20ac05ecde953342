#pragma once
// A stand-in for a skeletal-animation runtime: it knows its animations by name and
// duration and plays them on numbered tracks, with a queue per track, so code that
// sequences such animations (and waits for their completion) runs unchanged. It
// poses nothing itself; a sprite on the same node shows the object.
//
// SetAnimation starts an animation on a track at once and drops the queue;
// AddAnimation queues one to start when the current one completes its pass (plus
// `delay`, during which the queued animation is current and holds its first
// frame). Every completed pass, also of a looping animation, is published. A
// non-looping animation with nothing queued holds its last frame and stays current.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {

struct SkeletonAnimationComplete {
    int track = 0;
    std::string animation;
    friend bool operator==(const SkeletonAnimationComplete&, const SkeletonAnimationComplete&) = default;
};

class SkeletonAnimation final : public scene::Component {
public:
    bool useUnscaledTime = false;

    // Declares an animation of the skeleton.
    void AddAnimationData(std::string name, float duration);
    bool HasAnimation(const std::string& name) const { return _durations.contains(name); }

    // False, changing nothing, for an unknown animation.
    bool SetAnimation(int track, const std::string& name, bool loop);
    bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTrack(int track) { _tracks.erase(track); }

    // Empty when the track plays nothing.
    std::string CurrentAnimationName(int track = 0) const;
    // Seconds into the current animation's pass.
    float TrackTime(int track = 0) const;
    rx::Observable<SkeletonAnimationComplete> OnComplete() const { return _complete.AsObservable(); }

    void Update(float scaledDelta, float unscaledDelta) override;

private:
    struct Entry {
        std::string name;
        float duration = 0;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        Entry current;
        float time = 0;
        bool completed = false;  // a non-looping pass has ended and been published
        std::vector<Entry> queue;
    };

    void AdvanceTrack(int track, float seconds);
    static void StartNext(Track& track);

    std::unordered_map<std::string, float> _durations;
    std::map<int, Track> _tracks;
    rx::Subject<SkeletonAnimationComplete> _complete;
};

}  // namespace engine::ui
