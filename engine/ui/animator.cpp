/*
 * Runs the current state's clip once per update: try a transition, advance time and fire the
 * events passed, pose the curves, then try a transition again. Event listeners run in the middle
 * of the advance and may call Play, so each state entry bumps a serial that the event loops
 * compare to notice they are working on a state already left. Time in the state grows without
 * bound and is wrapped only where a looping clip is sampled or its events are fired.
 */
#include "engine/ui/animator.hpp"

#include <cmath>

namespace engine::ui {

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // Read before the insertion, which makes the map non-empty. Adding a known name again swaps
    // its clip without restarting the state.
    const bool first = _states.empty();
    _states[name] = State{std::move(clip)};
    if (first) Enter(name);
}

void Animator::AddTransition(AnimatorTransition transition) { _transitions.push_back(std::move(transition)); }

void Animator::SetTrigger(const std::string& name) {
    // An inactive animator does not run; remembering the trigger would replay a
    // stale request the moment the node comes back.
    if (!IsEnabled()) return;
    _triggers.insert(name);
}

void Animator::ResetTrigger(const std::string& name) { _triggers.erase(name); }

bool Animator::GetBool(const std::string& name) const {
    const auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

void Animator::Play(const std::string& stateName) {
    if (_states.contains(stateName)) Enter(stateName);
}

float Animator::NormalizedTime() const {
    const auto it = _states.find(_current);
    // A state with no clip or no length counts as finished, so an exit time of 1 does not hold it
    // back.
    if (it == _states.end() || !it->second.clip || it->second.clip->Duration() <= 0) return 1;
    return _time / it->second.clip->Duration();
}

void Animator::Update(float scaledDelta, float unscaledDelta) {
    if (_states.empty()) return;
    // Before the advance, so a state entered here already receives this frame's delta.
    TryTransition();
    Advance(updateMode == AnimatorUpdateMode::Normal ? scaledDelta : unscaledDelta);
    // The state's pose at its new time counts even when it is left right away:
    // a clip that ends this frame shows its last keyframe.
    Sample();
    // Poses the new state at time 0 in this same frame. Its events at time 0 wait for the next
    // update, because the entered flag is still set.
    if (TryTransition()) Sample();
}

void Animator::Sample() const {
    const State& state = _states.at(_current);
    if (!state.clip) return;
    const float duration = state.clip->Duration();
    const bool loops = state.clip->Looping() && duration > 0;
    // With a duration of 1, time 2.5 samples a looping clip at 0.5 and any other at its end, 1.
    state.clip->Sample(loops ? std::fmod(_time, duration) : std::min(_time, duration));
}

void Animator::Enter(const std::string& name) {
    _current = name;
    _time = 0;
    _entered = true;
    // Counts re-entry of the same state too, which comparing names would miss.
    ++_stateSerial;
}

bool Animator::TryTransition() {
    for (const AnimatorTransition& transition : _transitions) {
        // A transition naming its own state as source may restart it; one from any state may not,
        // or it would restart its target for as long as its conditions held.
        const bool fromHere = transition.from == _current || (transition.from == KAnyState && transition.to != _current);
        if (!fromHere || !_states.contains(transition.to) || !ConditionsHold(transition)) continue;
        // Triggers are consumed only once the whole transition is taken, so one that fails another
        // condition stays pending. The earliest added transition that holds wins.
        for (const AnimatorCondition& condition : transition.conditions)
            if (condition.kind == AnimatorCondition::Kind::Trigger) _triggers.erase(condition.parameter);
        Enter(transition.to);
        return true;
    }
    return false;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    if (transition.exitTime && NormalizedTime() < *transition.exitTime) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        switch (condition.kind) {
            case AnimatorCondition::Kind::Trigger:
                if (!IsTriggerSet(condition.parameter)) return false;
                break;
            case AnimatorCondition::Kind::IsTrue:
                if (!GetBool(condition.parameter)) return false;
                break;
            case AnimatorCondition::Kind::IsFalse:
                if (GetBool(condition.parameter)) return false;
                break;
        }
    }
    return true;
}

void Animator::Advance(float seconds) {
    // A shared copy keeps the clip alive if a listener replaces this state's clip while events
    // fire.
    const std::shared_ptr<const AnimationClip> clip = _states.at(_current).clip;
    const float from = _time;
    const float to = _time + std::max(0.0f, seconds);
    const bool includeFrom = _entered;
    // Stored before any event fires, so that a listener's Play, which resets both fields, is not
    // overwritten.
    _time = to;
    _entered = false;
    if (!clip) return;
    const float duration = clip->Duration();
    if (!clip->Looping() || duration <= 0) {
        // Once the end has been passed nothing fires again. The entered case lets a clip of zero
        // length fire its events once.
        if (from < duration || includeFrom) FireEvents(*clip, from, std::min(to, duration), includeFrom);
        return;
    }
    // Pass through every cycle the step covers; each cycle fires its events again.
    const uint64_t serial = _stateSerial;
    // With a duration of 1, a step from 0.8 to 2.3 fires the events after 0.8 up to 1, then 0 to 1
    // inclusive, then 0 to 0.3.
    float cycleStart = std::floor(from / duration) * duration;
    float localFrom = from - cycleStart;
    bool inclusive = includeFrom;
    while (serial == _stateSerial) {
        const float localTo = to - cycleStart;
        // Reaching a cycle's end also reaches the next cycle's start.
        if (localTo < duration) {
            FireEvents(*clip, localFrom, localTo, inclusive);
            return;
        }
        FireEvents(*clip, localFrom, duration, inclusive);
        cycleStart += duration;
        localFrom = 0;
        inclusive = true;
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    const uint64_t serial = _stateSerial;
    for (const AnimationEvent& event : clip.Events()) {
        // The start is normally excluded because the previous step already fired it as its end.
        const bool after = event.time > from || (includeFrom && event.time == from);
        if (!after || event.time > to) continue;
        _events.OnNext(event.name);
        if (serial != _stateSerial) return;  // a listener moved the animator on
    }
}

}  // namespace engine::ui
