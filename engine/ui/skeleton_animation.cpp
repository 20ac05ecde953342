/*
 * Plays named animations on independent tracks, each with a playhead in seconds, a current entry
 * and a queue. Update picks one clock and advances each track; AdvanceTrack spends the time across
 * as many passes as it covers, moving on through StartNext and publishing each finished pass. A
 * playhead below zero is a delay still running, which TrackTime reports as 0.
 */
#include "engine/ui/skeleton_animation.hpp"

#include <algorithm>

namespace engine::ui {

void SkeletonAnimation::AddAnimationData(std::string name, float duration) {
    // Entries copy the duration when set or queued, so declaring a name again affects only later
    // calls.
    _durations[std::move(name)] = std::max(0.0f, duration);
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    const auto it = _durations.find(name);
    if (it == _durations.end()) return false;
    // The interrupted animation publishes no completion.
    _tracks[track] = Track{Entry{name, it->second, loop, 0}, 0, false, {}};
    return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    const auto it = _durations.find(name);
    if (it == _durations.end()) return false;
    const auto existing = _tracks.find(track);
    if (existing == _tracks.end()) {
        // An empty track starts the animation after its delay, as if queued behind nothing.
        Track fresh{Entry{name, it->second, loop, 0}, -std::max(0.0f, delay), false, {}};
        _tracks[track] = std::move(fresh);
        return true;
    }
    existing->second.queue.push_back(Entry{name, it->second, loop, std::max(0.0f, delay)});
    return true;
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    const auto it = _tracks.find(track);
    return it == _tracks.end() ? std::string() : it->second.current.name;
}

float SkeletonAnimation::TrackTime(int track) const {
    const auto it = _tracks.find(track);
    return it == _tracks.end() ? 0 : std::max(0.0f, it->second.time);
}

void SkeletonAnimation::Update(float scaledDelta, float unscaledDelta) {
    const float seconds = useUnscaledTime ? unscaledDelta : scaledDelta;
    if (seconds <= 0) return;
    // Indices are copied because a listener called from AdvanceTrack may add or erase tracks,
    // which could invalidate a live map iteration.
    std::vector<int> tracks;
    for (const auto& [index, track] : _tracks) tracks.push_back(index);
    for (int index : tracks) AdvanceTrack(index, seconds);
}

void SkeletonAnimation::AdvanceTrack(int index, float seconds) {
    while (seconds > 0) {
        // Looked up afresh on each pass, since a listener may have cleared the track.
        auto it = _tracks.find(index);
        if (it == _tracks.end()) return;
        Track& track = it->second;
        if (track.completed && !track.queue.empty()) {
            StartNext(track);  // queued after a pass that had already ended
            continue;
        }
        const float duration = track.current.duration;
        if (track.completed || track.time + seconds < duration) {
            track.time += track.completed ? 0 : seconds;
            return;
        }
        // At 0.8 of a 1.0 second pass, a step of 0.5 spends 0.2 here and carries 0.3 into the next
        // pass.
        seconds -= duration - track.time;
        // Copied first, because StartNext overwrites current.
        const std::string finished = track.current.name;
        if (!track.queue.empty()) {
            StartNext(track);
        } else if (track.current.loop && duration > 0) {
            track.time = 0;
        } else {
            track.time = duration;
            track.completed = true;  // a loop of no length also ends here, or it would spin
        }
        // Published last: a listener may set or queue animations on this track.
        _complete.OnNext({index, finished});
    }
}

void SkeletonAnimation::StartNext(Track& track) {
    track.current = track.queue.front();
    track.queue.erase(track.queue.begin());
    track.time = -track.current.delay;
    track.completed = false;
}

}  // namespace engine::ui
