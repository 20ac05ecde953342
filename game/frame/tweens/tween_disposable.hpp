#pragma once
// A tween as a disposable. Disposing the handle kills the tween (jumping to its end
// and running its completion callbacks first when made with completion); whatever
// is added to the handle is disposed once when the tween dies, however it dies:
// completed, killed through the handle or elsewhere. A handle of no tween is born
// finished. The tween's own kill callbacks keep running.
#include <memory>

#include "engine/rx/disposable.hpp"
#include "engine/tween/tween.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"

namespace tweens {

class TweenDisposable final : public ITweenDisposable {
public:
    TweenDisposable(const engine::tween::Tween& tween, bool completeTweenOnDispose);
    TweenDisposable(const TweenDisposable&) = delete;
    TweenDisposable& operator=(const TweenDisposable&) = delete;

    bool TweenIsActive() const override;
    void Add(engine::rx::Disposable disposable) override;
    void Dispose() override;

private:
    // Shared with the tween's kill callback; it holds the tween weakly, so a tween
    // that never dies is not kept alive by its own callback.
    struct State {
        std::weak_ptr<engine::tween::detail::TweenCore> tween;
        engine::rx::CompositeDisposable disposable;
    };

    static void OnKill(State& state);

    std::shared_ptr<State> _state = std::make_shared<State>();
    bool _completeTweenOnDispose;
};

// A handle for a tween or a sequence.
template <class Self>
TweenDisposablePtr ToDisposable(const engine::tween::TweenHandle<Self>& tween, bool completeTweenOnDispose) {
    return std::make_shared<TweenDisposable>(engine::tween::Tween(tween.Core()), completeTweenOnDispose);
}

}  // namespace tweens
