#pragma once
// A plain group of animations and the registration helpers shared with tween handles.
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/rx/disposable.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"

namespace tweens {

// Disposes its items in the order they were added; an item added after that is
// disposed at once.
class AnimationDisposable final : public IAnimationDisposable {
public:
    static std::shared_ptr<AnimationDisposable> Create() { return std::make_shared<AnimationDisposable>(); }

    void Add(engine::rx::Disposable disposable) override { _disposable.Add(std::move(disposable)); }
    void Dispose() override { _disposable.Dispose(); }

private:
    engine::rx::CompositeDisposable _disposable;
};

// Runs `action` once when `group` ends; on a tween handle, when the tween dies.
template <class Group>
const std::shared_ptr<Group>& OnDisposal(const std::shared_ptr<Group>& group, std::function<void()> action) {
    static_assert(std::is_base_of_v<IAnimationDisposable, Group>);
    group->Add(engine::rx::MakeDisposable(std::move(action)));
    return group;
}

// Adds `disposable` to `disposer` and hands it back. Throws std::invalid_argument
// naming "disposer" when there is no group; nothing is added then.
template <class T>
T AddTo(T disposable, const AnimationDisposablePtr& disposer) {
    if (!disposer) throw std::invalid_argument("disposer");
    disposer->Add(disposable);
    return disposable;
}

}  // namespace tweens
