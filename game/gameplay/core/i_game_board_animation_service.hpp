#pragma once
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/unit.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"

namespace board {

// The registry of running board animations: the board settles, and accepts
// input, only while none runs.
class IGameBoardAnimationService {
public:
    virtual ~IGameBoardAnimationService() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& AnimationInProgress() const = 0;
    virtual void RegisterAnimation(tweens::AnimationDisposablePtr animation) = 0;
    // Each time AnimationInProgress turns from true to false; never on subscription.
    virtual engine::rx::Observable<engine::rx::Unit> AnimationFinished() const = 0;
};

}  // namespace board
