/*
 * Records steps as they are added, turns them into start times, and plays them by converting eased
 * progress to a timeline time. Each child is then placed with Goto at that time less its own
 * start, so children need no clock of their own. Until Begin, the layout is redone whenever the
 * length is asked for; Begin fixes it and sorts the steps.
 */
#include "engine/tween/sequence_core.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine::tween::detail {

SequenceCore::SequenceCore() : TweenCore(0) { SetEase(Ease::Linear, KDefaultOvershoot); }

void SequenceCore::CheckOpen() const {
    // IsLocked also looks at the holders, so a nested sequence closes when the outer one starts.
    if (IsLocked()) throw std::logic_error("a sequence cannot change once it has started or died");
}

// The checks come before both writes, so a tween they reject leaves it and the timeline unchanged.
void SequenceCore::Adopt(Placement placement, double at, const std::shared_ptr<TweenCore>& tween) {
    CheckOpen();
    if (!tween || !tween->IsAlive()) throw std::invalid_argument("only a live tween can join a sequence");
    if (tween->IsNested()) throw std::invalid_argument("the tween already belongs to a sequence");
    if (tween->IsStarted()) throw std::invalid_argument("a tween that has started cannot join a sequence");
    // The tween being this sequence or holding it would make the timeline contain itself.
    for (const TweenCore* owner = this; owner; owner = owner->Parent()) {
        if (owner == tween.get()) throw std::invalid_argument("a sequence cannot contain itself");
    }
    tween->SetParent(this);
    _steps.push_back({.placement = placement, .at = NonNegative(at), .tween = tween});
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { Adopt(Placement::Append, 0, tween); }

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { Adopt(Placement::Join, 0, tween); }

void SequenceCore::Insert(double atTime, const std::shared_ptr<TweenCore>& tween) {
    Adopt(Placement::Insert, atTime, tween);
}

void SequenceCore::AppendInterval(double seconds) {
    CheckOpen();
    _steps.push_back({.placement = Placement::Interval, .at = NonNegative(seconds)});
}

void SequenceCore::AppendCallback(Callback callback) {
    CheckOpen();
    // A callback takes no time and does not move the Join point: a Join after it still lines up
    // with the tween before.
    _steps.push_back({.placement = Placement::Append, .callback = std::move(callback)});
}

void SequenceCore::InsertCallback(double atTime, Callback callback) {
    CheckOpen();
    _steps.push_back({.placement = Placement::Insert, .at = NonNegative(atTime), .callback = std::move(callback)});
}

// Appending 2 s and 1 s, joining 3 s and adding a 0.5 s interval gives starts 0, 2 and 2, and an
// end of 5.5.
void SequenceCore::Layout() {
    double end = 0;
    double lastTweenStart = 0;
    for (Step& step : _steps) {
        switch (step.placement) {
            case Placement::Append: step.start = end; break;
            case Placement::Join: step.start = lastTweenStart; break;
            case Placement::Insert: step.start = step.at; break;
            case Placement::Interval: end += step.at; continue;
        }
        if (step.tween) {
            // Must come before Span, which is infinite for an endless tween.
            step.tween->LimitEndlessLoops();
            lastTweenStart = step.start;
            // The maximum keeps a short joined or inserted tween from pulling the end back.
            end = std::max(end, step.start + step.tween->Span());
        } else {
            end = std::max(end, step.start);
        }
    }
    _duration = end;
}

double SequenceCore::LoopDuration() {
    if (!_frozen) Layout();
    return _duration;
}

void SequenceCore::Begin() {
    Layout();
    // Played in time order from here on; only Join needed the order of adding.
    std::stable_sort(_steps.begin(), _steps.end(), [](const Step& a, const Step& b) { return a.start < b.start; });
    // Layout must not run again after the sort, as Append and Join would then see the wrong
    // neighbours.
    _frozen = true;
}

void SequenceCore::Apply(double eased) {
    const double time = eased * _duration;
    // Equal times count as forward, so the first pass at time 0 fires callbacks placed at 0.
    const bool forward = time >= _time;
    _time = time;
    // Backwards, later steps go first so earlier ones have the last word on shared values.
    if (forward) {
        for (Step& step : _steps) {
            Visit(step, true);
            // A step's callbacks may kill this sequence, and the remaining steps must then stay
            // still.
            if (!IsAlive()) return;
        }
    } else {
        for (auto it = _steps.rbegin(); it != _steps.rend(); ++it) {
            Visit(*it, false);
            if (!IsAlive()) return;
        }
    }
}

void SequenceCore::Visit(Step& step, bool forward) {
    if (step.callback) {
        // Callbacks fire on the way forward only, once per pass.
        if (!forward) {
            // Going back to or past the callback arms it for the next forward pass, as in a Yoyo
            // loop.
            if (_time <= step.start) step.fired = false;
        } else if (!step.fired && _time >= step.start) {
            step.fired = true;
            step.callback();
        }
        return;
    }
    if (!step.tween) return;
    const double local = _time - step.start;
    // Goto clamps negative times to 0, which would start a tween without delay too early. One
    // already started does go there, to show its start value.
    if (local < 0 && !step.tween->IsStarted()) return;
    step.tween->Goto(local);
}

void SequenceCore::RewindContent() {
    for (auto it = _steps.rbegin(); it != _steps.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
        it->fired = false;
    }
    // Makes the next loop's first Apply count as forward.
    _time = 0;
}

void SequenceCore::KillContent(bool notify) {
    for (Step& step : _steps) {
        if (step.tween) step.tween->Die(notify);
    }
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Step& step : _steps) {
        // Released explicitly, since a handle elsewhere may keep the child alive after the steps
        // are cleared.
        if (step.tween) step.tween->Release();
    }
    _steps.clear();
}

}  // namespace engine::tween::detail
