/*
 * Counts running animations in a shared collection and derives the in-progress flag from whether
 * that count is above zero. Registering adds an entry and attaches a callback to the animation
 * that takes the entry out again on disposal.
 */
#include "game/gameplay/board/game_board_animation_service.hpp"

namespace board {

GameBoardAnimationService::GameBoardAnimationService(lifetime::IDisposer& disposer)
    : _animationInProgress(std::make_shared<engine::rx::ReadOnlyReactiveProperty<bool>>(
          _boardAnimationsInProgress->ObserveCountChanged().Select([](int count) { return count > 0; }), false)) {
    // Captures the collection rather than this, so the cleanup does not depend on the service
    // still existing.
    disposer.Add(engine::rx::MakeDisposable([animations = _boardAnimationsInProgress] {
        // Disposing an animation removes it from the registry, hence the copy.
        const std::vector<tweens::AnimationDisposablePtr> running = animations->Items();
        for (const auto& animation : running) animation->Dispose();
        animations->Clear();
    }));
}

void GameBoardAnimationService::RegisterAnimation(tweens::AnimationDisposablePtr animation) {
    if (!animation) return;
    _boardAnimationsInProgress->Add(animation);
    // Weak, because the collection owns the animation and the animation owns the callback; a
    // strong pointer would close an ownership cycle.
    std::weak_ptr<Animations> weakAnimations = _boardAnimationsInProgress;
    // A raw key: a strong one would keep the animation alive through itself.
    const tweens::IAnimationDisposable* key = animation.get();
    animation->Add(engine::rx::MakeDisposable([weakAnimations, key] {
        auto animations = weakAnimations.lock();
        if (!animations) return;
        const auto& items = animations->Items();
        for (size_t i = 0; i < items.size(); ++i) {
            // Matches by identity and removes a single entry, so an animation registered twice has
            // one callback for each entry.
            if (items[i].get() != key) continue;
            animations->RemoveAt(static_cast<int>(i));
            return;
        }
    }));
}

engine::rx::Observable<engine::rx::Unit> GameBoardAnimationService::AnimationFinished() const {
    // Skip drops the value delivered on subscribing, which would otherwise pass as a finish when
    // the board is idle.
    return _animationInProgress->AsObservable().Skip(1).Where([](bool running) { return !running; }).AsUnitObservable();
}

}  // namespace board
