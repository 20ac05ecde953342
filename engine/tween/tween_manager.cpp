#include "engine/tween/tween_manager.hpp"

#include <algorithm>

#include "engine/tween/sequence_core.hpp"

namespace engine::tween {

TweenManager::~TweenManager() {
    for (const auto& core : _tweens) core->Die(false);
    for (const auto& core : _tweens) core->Release();
}

Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    _tweens.push_back(core);
    return Tween(std::move(core));
}

Tween TweenManager::DelayedCall(double seconds, std::function<void()> callback, bool unscaled) {
    return Add(std::make_shared<detail::TweenCore>(0))
        .SetDelay(seconds)
        .SetUnscaled(unscaled)
        .OnComplete(std::move(callback));
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    _tweens.push_back(core);
    return Sequence(std::move(core));
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::ranges::count_if(
        _tweens, [](const auto& core) { return core->IsAlive() && !core->IsNested(); }));
}

void TweenManager::Reserve(size_t count) {
    _tweens.reserve(count);
    _dead.reserve(count);
}

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
    // By index and up to today's count: callbacks may add tweens, which moves the
    // handles in the vector but never the tweens themselves.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        detail::TweenCore& core = *_tweens[i];
        if (!core.IsAlive() || core.IsNested() || core.IsPaused()) continue;
        core.Advance(core.GetUpdateType() == UpdateType::Unscaled ? unscaledDelta : scaledDelta);
    }
    Sweep();
}

void TweenManager::Sweep() {
    size_t kept = 0;
    for (size_t i = 0; i < _tweens.size(); ++i) {
        if (_tweens[i]->IsNested()) continue;  // its sequence holds it now
        if (!_tweens[i]->IsAlive()) {
            _dead.push_back(std::move(_tweens[i]));
        } else if (kept++ != i) {
            _tweens[kept - 1] = std::move(_tweens[i]);
        }
    }
    _tweens.resize(kept);
    // Released last: a closure's captures may run arbitrary code as they go.
    for (const auto& core : _dead) core->Release();
    _dead.clear();
}

}  // namespace engine::tween
