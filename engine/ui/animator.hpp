#pragma once
// A state machine of animation clips. Each state plays one clip; transitions move
// from a state (or from any state) to another when all their conditions hold:
// triggers (set until a transition consumes them or they are reset), booleans, and
// optionally the state having played to a normalised exit time (1 = the clip's
// end). A taken transition starts its target at time 0; there is no blending.
// Every update advances the current state on scaled or unscaled time, fires the
// clip's events whose time was passed (each once per pass through the clip), and
// samples the clip's curves. A trigger set while the node is inactive is dropped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/animation_clip.hpp"

namespace engine::ui {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorCondition {
    enum class Kind { Trigger, IsTrue, IsFalse };
    Kind kind = Kind::Trigger;
    std::string parameter;

    static AnimatorCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name)}; }
    static AnimatorCondition IsTrue(std::string name) { return {Kind::IsTrue, std::move(name)}; }
    static AnimatorCondition IsFalse(std::string name) { return {Kind::IsFalse, std::move(name)}; }
};

struct AnimatorTransition {
    std::string from;  // KAnyState: from every state but the target itself
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalised time of `from` the transition waits for
};

class Animator final : public scene::Component {
public:
    static constexpr const char* KAnyState = "*";

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // The first state added is the one the animator starts in.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    void AddTransition(AnimatorTransition transition);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return _triggers.contains(name); }
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;
    // Jumps to a state at time 0; an unknown name changes nothing.
    void Play(const std::string& stateName);

    const std::string& CurrentStateName() const { return _current; }
    // Seconds into the current state divided by its clip's duration; grows past 1
    // as a looping clip repeats.
    float NormalizedTime() const;
    // The name of every clip event as it fires.
    rx::Observable<std::string> OnEvent() const { return _events.AsObservable(); }

    void Update(float scaledDelta, float unscaledDelta) override;
    // Triggers pending when the node goes inactive are dropped with it.
    void OnDisable() override { _triggers.clear(); }

private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
    };

    void Enter(const std::string& name);
    bool TryTransition();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Advance(float seconds);
    void Sample() const;
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);

    std::unordered_map<std::string, State> _states;
    std::vector<AnimatorTransition> _transitions;
    std::unordered_set<std::string> _triggers;
    std::unordered_map<std::string, bool> _bools;
    std::string _current;
    float _time = 0;            // seconds in the current state, unbounded
    bool _entered = false;      // no update has run since the state was entered
    uint64_t _stateSerial = 0;  // counts state entries, to notice a listener's Play
    rx::Subject<std::string> _events;
};

}  // namespace engine::ui
