#pragma once
// A handle to a sequence: tweens and callbacks laid out on one timeline. The
// sequence owns what it holds; its delay, loops, ease and clock apply to all of it.
// Build it before it starts (its first update): afterwards it cannot change.
#include "engine/tween/tween.hpp"

namespace engine::tween {

namespace detail {
class SequenceCore;
}

class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // Any handle goes where a Tween is asked for, sequences inside sequences too.
    operator Tween() const { return Tween(Core()); }

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with the tween added last (at 0 when there is none).
    Sequence Join(const Tween& tween) const;
    // At `atTime` seconds from the sequence's start (its delay not counted).
    Sequence Insert(double atTime, const Tween& tween) const;
    Sequence AppendInterval(double seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(double atTime, Callback callback) const;

private:
    detail::SequenceCore* Timeline() const;
};

}  // namespace engine::tween
