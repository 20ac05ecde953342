/*
 * Drives a tween from a position in seconds to a loop number and progress, then to an applied
 * value and its callbacks. Advance and a holding sequence both enter through Goto, which starts
 * the tween once the delay is over and leaves the rest to Render. Callbacks can kill the tween, so
 * _killed is read again after steps that may run them. Completing does not itself kill: Advance
 * and Kill follow it with Die, while a nested tween stays alive and can be played backwards.
 */
#include "engine/tween/tween_core.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween::detail {

TweenCore::TweenCore(double duration) : _duration(NonNegative(duration)) {}

void TweenCore::SetDelay(double seconds) { _delay = NonNegative(seconds); }

void TweenCore::SetLoops(int loops, LoopType type) {
    _loops = loops == 0 ? 1 : loops;
    _loopType = type;
}

void TweenCore::LimitEndlessLoops() {
    if (_loops < 0) _loops = 1;
}

double TweenCore::Elapsed() const { return std::max(0.0, _position - _delay); }

double TweenCore::Duration() {
    // Returned before the product, which a negative loop count would make negative.
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return LoopDuration() * _loops;
}

double TweenCore::Span() { return _delay + Duration(); }

bool TweenCore::IsLocked() const { return _killed || _started || (_parent && _parent->IsLocked()); }

void TweenCore::Add(std::deque<Callback>& list, Callback callback) {
    if (callback && !_killed) list.push_back(std::move(callback));
}

void TweenCore::AddOnKill(Callback callback) {
    if (!callback) return;
    // Whoever ties something to an already dead tween learns of its death at once.
    if (_killed) {
        callback();
        return;
    }
    _onKill.push_back(std::move(callback));
}

void TweenCore::Fire(const std::deque<Callback>& callbacks) {
    // Callbacks added while these run wait for the next event.
    for (size_t i = 0, count = callbacks.size(); i < count; ++i) callbacks[i]();
}

void TweenCore::Advance(double delta) {
    Goto(_position + NonNegative(delta));
    if (_completed) Die(true);
}

void TweenCore::Goto(double position) {
    if (_killed) return;
    position = std::clamp(position, 0.0, Span());
    // The _started test lets a first call at position 0 through, so a tween without delay still
    // starts.
    if (_started && position == _position) return;
    _position = position;
    if (!_started) {
        if (position < _delay) return;
        Start();
        if (_killed) return;
    }
    const double local = std::max(0.0, position - _delay);
    const double loopDuration = LoopDuration();
    // Loops without length finish at once, endless ones too, which also avoids dividing by zero
    // below.
    if (loopDuration <= 0) {
        Render(_loops > 0 ? _loops - 1 : 0, 1, true);
    } else if (_loops > 0 && local >= loopDuration * _loops) {
        Render(_loops - 1, 1, true);
    } else {
        // With delay 1, loops of 2 s and position 4.5, local is 3.5: loop 1 at progress 0.75.
        const auto loop = static_cast<int64_t>(std::floor(local / loopDuration));
        Render(loop, (local - static_cast<double>(loop) * loopDuration) / loopDuration, false);
    }
}

void TweenCore::Start() {
    // Set before Begin and OnStart, so the tween already counts as locked while they run.
    _started = true;
    Begin();
    Fire(_onStart);
}

void TweenCore::GotoEnd() {
    if (_killed || _completed) return;
    // Makes a Kill from a callback during the jump return at once; the outer Kill finishes the
    // job.
    _ending = true;
    if (!_started) {
        Start();
        if (_killed) return;
    }
    if (_loops > 0) {
        _position = Span();
        Render(_loops - 1, 1, true);
    } else {
        // An endless tween ends where a forward pass ends.
        Render(_loop - _loop % 2, 1, true);
    }
}

void TweenCore::Render(int64_t loop, double progress, bool finished) {
    // Only the loop being left is finished; a jump from loop 0 to 3 does not play 1 and 2.
    if (loop > _loop) {
        // Finish the loop being left, so whatever happens at its end happens once.
        Apply(Shape(_loop, 1));
        if (_killed) return;
        // Yoyo skips this because its next loop sets out from the end just reached.
        if (_loopType == LoopType::Restart) RewindContent();
    }
    _loop = loop;
    Apply(Shape(loop, progress));
    if (_killed) return;
    Fire(_onUpdate);
    if (_killed) return;
    if (!finished) {
        // Moving back from the end lets OnComplete fire again on the next arrival.
        _completed = false;
    } else if (!_completed) {
        _completed = true;
        Fire(_onComplete);
    }
}

double TweenCore::Shape(int64_t loop, double progress) const {
    const bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
    // Progress is mirrored before easing, so loop 1 at 0.25 shows the value loop 0 had at 0.75.
    return Evaluate(_ease, backwards ? 1 - progress : progress, _overshoot);
}

void TweenCore::Rewind() {
    if (!_started) return;
    _position = 0;
    _loop = 0;
    _completed = false;
    RewindContent();
}

void TweenCore::Kill(bool complete) {
    if (_killed || _parent || _ending) return;
    if (complete) GotoEnd();
    Die(true);
}

void TweenCore::Die(bool notify) {
    if (_killed) return;
    // Set first, so a Kill from inside OnKill does nothing and OnKill runs once.
    _killed = true;
    KillContent(notify);
    if (notify) Fire(_onKill);
}

// Clearing destroys the closures, so this must not run while Fire is walking one of these lists.
void TweenCore::Release() {
    _onStart.clear();
    _onUpdate.clear();
    _onComplete.clear();
    _onKill.clear();
}

}  // namespace engine::tween::detail
