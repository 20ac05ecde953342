#pragma once
// The handle of one asynchronous load. Copies share the load. A default handle is
// empty: it is not valid and never completes.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/load_state.hpp"

namespace engine::assets {

class AssetLoader;

template <class T>
class AsyncLoadHandle final {
public:
    AsyncLoadHandle() = default;

    // False for an empty handle and once the load has been released by all its users.
    bool IsValid() const { return _state && _state->IsValid(); }
    bool IsDone() const { return _state && _state->Status() != LoadStatus::Pending; }
    bool Succeeded() const { return _state && _state->Status() == LoadStatus::Succeeded; }
    LoadStatus Status() const { return _state ? _state->Status() : LoadStatus::Pending; }
    // The loaded asset; throws std::logic_error unless the load succeeded.
    const T& Result() const {
        if (!Succeeded()) throw std::logic_error("The load of asset \"" + Id() + "\" has no result");
        return *_state->Result();
    }
    // Why the load failed; empty unless it did.
    const std::string& Error() const { return _state ? _state->Error() : Empty(); }
    const std::string& Id() const { return _state ? _state->Id() : Empty(); }

    // Calls back once the load has finished, successfully or not; at once when it
    // already has. Throws std::logic_error on an empty handle, which would never call.
    void Completed(std::function<void(const AsyncLoadHandle&)> callback) const {
        if (!_state) throw std::logic_error("Completed on an empty load handle");
        std::weak_ptr<detail::LoadState<T>> weak = _state;
        _state->OnCompleted([weak, callback = std::move(callback)] {
            if (auto state = weak.lock()) callback(AsyncLoadHandle(std::move(state)));
        });
    }

    // Handles are equal when they share one load.
    friend bool operator==(const AsyncLoadHandle&, const AsyncLoadHandle&) = default;

private:
    friend class AssetLoader;
    explicit AsyncLoadHandle(std::shared_ptr<detail::LoadState<T>> state) : _state(std::move(state)) {}
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<detail::LoadState<T>> _state;
};

}  // namespace engine::assets
