#pragma once
// The calls shared by Tween and Sequence handles. Settings return the handle so they
// chain; every call on an empty handle or a dead tween does nothing.
#include <limits>
#include <memory>
#include <utility>

#include "engine/tween/tween_core.hpp"

namespace engine::tween {

template <class Self>
class TweenHandle {
public:
    using Callback = detail::TweenCore::Callback;

    // Alive: not yet killed or completed.
    bool IsActive() const { return _core && _core->IsAlive(); }
    bool IsPlaying() const { return IsActive() && !_core->IsPaused(); }
    double Elapsed() const { return _core ? _core->Elapsed() : 0; }
    // All loops, without the delay; infinite for endless loops.
    double Duration() const { return _core ? _core->Duration() : 0; }

    // Controls below act on tweens the manager runs; a tween inside a sequence
    // follows its sequence and ignores them.
    // Kills the tween; with `complete` it first jumps to its end and completes.
    void Kill(bool complete = false) const {
        if (_core) _core->Kill(complete);
    }
    void Complete() const { Kill(true); }
    Self Pause() const { return Set([](auto& core) { core.SetPaused(true); }); }
    Self Play() const { return Set([](auto& core) { core.SetPaused(false); }); }

    Self SetEase(Ease ease) const { return SetEase(ease, KDefaultOvershoot); }
    // `overshoot` shapes the Back eases.
    Self SetEase(Ease ease, double overshoot) const {
        return Set([=](auto& core) { core.SetEase(ease, overshoot); });
    }
    Self SetDelay(double seconds) const {
        return Set([=](auto& core) { core.SetDelay(seconds); });
    }
    // -1 (any negative) loops for ever; 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return Set([=](auto& core) { core.SetLoops(loops, type); });
    }
    Self SetUpdate(UpdateType type) const {
        return Set([=](auto& core) { core.SetUpdateType(type); });
    }
    Self SetUnscaled(bool unscaled) const { return SetUpdate(unscaled ? UpdateType::Unscaled : UpdateType::Scaled); }
    // Value and path tweens: the end value (points) become offsets from the start value.
    Self SetRelative(bool relative = true) const {
        return Set([=](auto& core) { core.SetRelative(relative); });
    }

    // Callbacks add to the ones already set. OnStart: after the delay, the start
    // value read; OnUpdate: every step; OnComplete: at the end of the last loop;
    // OnKill: at death, completed or not (at once when the tween is already dead).
    Self OnStart(Callback callback) const {
        return Set([&](auto& core) { core.AddOnStart(std::move(callback)); });
    }
    Self OnUpdate(Callback callback) const {
        return Set([&](auto& core) { core.AddOnUpdate(std::move(callback)); });
    }
    Self OnComplete(Callback callback) const {
        return Set([&](auto& core) { core.AddOnComplete(std::move(callback)); });
    }
    Self OnKill(Callback callback) const {
        return Set([&](auto& core) { core.AddOnKill(std::move(callback)); });
    }

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

private:
    template <class Change>
    Self Set(Change&& change) const {
        if (_core) change(*_core);
        return static_cast<const Self&>(*this);
    }

    std::shared_ptr<detail::TweenCore> _core;
};

}  // namespace engine::tween
