#pragma once
// Tweens: values that move over time, for views. One TweenManager per running game
// owns every live tween; the frame loop calls Update(scaled, unscaled) once a frame
// and each tween follows one clock: the game's scaled time (by default) or unscaled
// time (SetUnscaled), which runs on while the game is paused.
//
// A tween is made by the manager (To, Punch, Path, DelayedCall, CreateSequence) and
// starts on the first Update after its creation, once its delay has passed; that is
// when it reads the start value. Settings chain and callbacks add up:
//   manager.To(getY, setY, 0.0f, 0.5).SetEase(Ease::OutBack).OnComplete(done);
// It dies when it completes, or by Kill(complete): with `complete` it jumps to its
// end and runs OnComplete, then (either way) OnKill. Handles stay safe after death.
// A Sequence lays tweens and callbacks out on one timeline (Append, Join, Insert,
// intervals, callbacks) and owns them: it plays, loops and dies with them inside.
// Callbacks may make, kill or complete any tween, their own included. Tweens inside
// a sequence follow it and ignore their own Kill, Pause and clock.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/ease.hpp"
#include "engine/tween/path_tween.hpp"
#include "engine/tween/punch_tween.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/value_tween.hpp"

namespace engine::tween {

template <class Getter>
using TweenedType = std::decay_t<std::invoke_result_t<Getter&>>;

class TweenManager final {
public:
    TweenManager() = default;
    // Tweens still alive die silently: their callbacks might reach things already gone.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Steps every playing tween by its clock's delta. Tweens made during the update
    // wait for the next one.
    void Update(double scaledDelta, double unscaledDelta);

    // Any value with TweenValue<T> (float, Vec2, Vec3, Color, ...) from its value at
    // the start to `endValue`. The type is the getter's.
    template <class Getter, class Setter, class T = TweenedType<Getter>>
    Tween To(Getter getter, Setter setter, std::type_identity_t<T> endValue, double duration) {
        return Add(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), std::move(endValue),
                                                           duration));
    }

    // A damped swing along `strength` that returns to the start value (Vec2, Vec3,
    // float): `vibrato` swings per second, `elasticity` in [0, 1] for the back swings.
    template <class Getter, class Setter, class T = TweenedType<Getter>>
    Tween Punch(Getter getter, Setter setter, std::type_identity_t<T> strength, double duration, int vibrato = 10,
                float elasticity = 1) {
        return Add(std::make_shared<detail::PunchTween<T>>(std::move(getter), std::move(setter), std::move(strength),
                                                           duration, vibrato, elasticity));
    }

    // Along a Catmull-Rom curve from the start value through `points` (Vec2, Vec3), at
    // an even speed.
    template <class Getter, class Setter, class T = TweenedType<Getter>>
    Tween Path(Getter getter, Setter setter, std::vector<std::type_identity_t<T>> points, double duration) {
        return Add(std::make_shared<detail::PathTween<T>>(std::move(getter), std::move(setter), std::move(points),
                                                          duration));
    }

    // Calls `callback` (as OnComplete) after `seconds`.
    Tween DelayedCall(double seconds, std::function<void()> callback, bool unscaled = false);

    // An empty sequence, Linear and on scaled time until set otherwise.
    Sequence CreateSequence();

    // Tweens the manager runs itself: alive and not inside a sequence.
    size_t ActiveCount() const;
    // Room for `count` tweens run at once, so bursts of them do not grow storage mid-game.
    void Reserve(size_t count);

private:
    Tween Add(std::shared_ptr<detail::TweenCore> core);
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    // The dead between Update and their release; kept to reuse its storage.
    std::vector<std::shared_ptr<detail::TweenCore>> _dead;
};

}  // namespace engine::tween
