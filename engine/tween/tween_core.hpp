#pragma once
// The state every tween shares: timing (delay, one loop's duration, loops), ease,
// clock, pause flag, callbacks and its place in a sequence. Subclasses say what a
// tween does at its start (`Begin`) and at an eased progress (`Apply`). Handles and
// the manager talk to tweens only through this class.
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/tween/ease.hpp"
#include "engine/tween/loop_type.hpp"
#include "engine/tween/update_type.hpp"

namespace engine::tween::detail {

class TweenCore {
public:
    using Callback = std::function<void()>;

    explicit TweenCore(double duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetEase(Ease ease, double overshoot) { _ease = ease, _overshoot = overshoot; }
    void SetDelay(double seconds);
    void SetLoops(int loops, LoopType type);
    void SetUpdateType(UpdateType type) { _updateType = type; }
    void SetRelative(bool relative) { _relative = relative; }
    // Callbacks add to those already there; none replaces another.
    void AddOnStart(Callback callback) { Add(_onStart, std::move(callback)); }
    void AddOnUpdate(Callback callback) { Add(_onUpdate, std::move(callback)); }
    void AddOnComplete(Callback callback) { Add(_onComplete, std::move(callback)); }
    // Added to a dead tween, OnKill runs at once.
    void AddOnKill(Callback callback);
    void SetPaused(bool paused) { _paused = paused; }

    bool IsAlive() const { return !_killed; }
    bool IsPaused() const { return _paused; }
    bool IsStarted() const { return _started; }
    bool IsRelative() const { return _relative; }
    bool IsNested() const { return _parent != nullptr; }
    UpdateType GetUpdateType() const { return _updateType; }
    // Played time past the delay, loops included.
    double Elapsed() const;
    // Time of all loops without the delay; infinite for endless loops.
    double Duration();
    // Time from the start of the delay to the end of the last loop.
    double Span();

    // True once the tween can no longer be rearranged: it (or a sequence holding it)
    // started or died.
    bool IsLocked() const;
    void SetParent(const TweenCore* parent) { _parent = parent; }
    const TweenCore* Parent() const { return _parent; }
    // An endless tween inside a sequence would hold the sequence open for ever.
    void LimitEndlessLoops();

    // Moves the top-level tween on by `delta` seconds of its clock; dies on completion.
    void Advance(double delta);
    // Shows the tween at `position` seconds from the start of its delay (sequences
    // position their children this way, also backwards).
    void Goto(double position);
    // Puts a started tween back to the beginning of its first loop, without callbacks.
    void Rewind();
    // Public kill: ignored for tweens inside a sequence, which belong to it, and while
    // the tween is already being completed to death.
    void Kill(bool complete);
    // Marks the tween dead (children first), then runs OnKill when `notify`.
    void Die(bool notify);
    // Drops every closure, so nothing captured outlives the tween's death.
    virtual void Release();

protected:
    virtual void Begin() {}
    virtual void Apply(double eased) { static_cast<void>(eased); }
    virtual double LoopDuration() { return _duration; }
    // Returns the content to the start of a loop (a property to its start value).
    virtual void RewindContent() { Apply(0); }
    virtual void KillContent(bool notify) { static_cast<void>(notify); }

    static void Fire(const std::deque<Callback>& callbacks);
    // Negative or NaN times would run a tween backwards or never; they count as zero.
    static double NonNegative(double seconds) { return seconds > 0 ? seconds : 0; }

private:
    void Add(std::deque<Callback>& list, Callback callback);
    void Start();
    void GotoEnd();
    void Render(int64_t loop, double progress, bool finished);
    double Shape(int64_t loop, double progress) const;

    double _duration;
    double _delay = 0;
    int _loops = 1;  // negative: endless
    LoopType _loopType = LoopType::Restart;
    Ease _ease = KDefaultEase;
    double _overshoot = KDefaultOvershoot;
    UpdateType _updateType = UpdateType::Scaled;
    bool _relative = false;
    bool _paused = false;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _ending = false;  // jumping to the end on the way to death
    double _position = 0;  // seconds from the start of the delay
    int64_t _loop = 0;     // loop last shown
    const TweenCore* _parent = nullptr;
    // Deques keep their elements in place when a callback adds another one.
    std::deque<Callback> _onStart;
    std::deque<Callback> _onUpdate;
    std::deque<Callback> _onComplete;
    std::deque<Callback> _onKill;
};

}  // namespace engine::tween::detail
