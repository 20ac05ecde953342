#pragma once
// Tells a callback that may outlive its owner whether the owner is still there.
// The owner holds the token; Guard wraps an action so that it runs only while the
// token lives and has not been ended (an SDK's late answer, a tween's completion
// after the scene's scope ended).
#include <memory>
#include <utility>

#include "game/frame/lifetime/disposer.hpp"

namespace lifetime {

class AliveToken final {
public:
    AliveToken() = default;
    AliveToken(const AliveToken&) = delete;
    AliveToken& operator=(const AliveToken&) = delete;

    // From now on every guarded action does nothing.
    void End() { _alive.reset(); }

    // `action`, taking whatever the caller passes, while the token lives; nothing afterwards.
    template <class F>
    auto Guard(F action) const {
        return [alive = std::weak_ptr<const bool>(_alive), action = std::move(action)](auto&&... arguments) {
            if (!alive.expired()) action(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // Ends the token when `disposer`'s scope ends, unless the token went first.
    void EndWith(IDisposer& disposer) {
        OnDisposal(disposer, Guard([this] { End(); }));
    }

private:
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace lifetime
