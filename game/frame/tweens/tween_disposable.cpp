#include "game/frame/tweens/tween_disposable.hpp"

namespace tweens {

TweenDisposable::TweenDisposable(const engine::tween::Tween& tween, bool completeTweenOnDispose)
    : _completeTweenOnDispose(completeTweenOnDispose) {
    if (!tween.Core()) {
        OnKill(*_state);
        return;
    }
    _state->tween = tween.Core();
    // Runs at once when the tween is already dead.
    tween.OnKill([state = _state] { OnKill(*state); });
}

void TweenDisposable::OnKill(State& state) {
    state.tween.reset();
    state.disposable.Dispose();
}

bool TweenDisposable::TweenIsActive() const {
    auto core = _state->tween.lock();
    return core && engine::tween::Tween(core).IsActive();
}

void TweenDisposable::Add(engine::rx::Disposable disposable) { _state->disposable.Add(std::move(disposable)); }

void TweenDisposable::Dispose() {
    // The kill runs OnKill; a tween already dead is left alone.
    if (auto core = _state->tween.lock()) engine::tween::Tween(core).Kill(_completeTweenOnDispose);
}

}  // namespace tweens
