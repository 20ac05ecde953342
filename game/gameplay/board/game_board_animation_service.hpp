#pragma once
#include <memory>
#include <vector>

#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/core/i_game_board_animation_service.hpp"

namespace board {

// Each registered animation stays in the registry until it is disposed, which
// happens when its tween ends or is killed. When the context's scope ends, every
// animation still running is disposed.
class GameBoardAnimationService final : public IGameBoardAnimationService {
public:
    explicit GameBoardAnimationService(lifetime::IDisposer& disposer);
    GameBoardAnimationService(const GameBoardAnimationService&) = delete;
    GameBoardAnimationService& operator=(const GameBoardAnimationService&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<bool>& AnimationInProgress() const override {
        return *_animationInProgress;
    }
    void RegisterAnimation(tweens::AnimationDisposablePtr animation) override;
    engine::rx::Observable<engine::rx::Unit> AnimationFinished() const override;

private:
    using Animations = engine::rx::ReactiveCollection<tweens::AnimationDisposablePtr>;

    std::shared_ptr<Animations> _boardAnimationsInProgress = std::make_shared<Animations>();
    std::shared_ptr<engine::rx::ReadOnlyReactiveProperty<bool>> _animationInProgress;
};

}  // namespace board
