#include "engine/scene/async_operation.hpp"

#include <utility>

namespace engine::scene {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (_done) {
        callback();
        return;
    }
    _callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    _done = true;
    // A callback may add another one; those run at once because _done is set.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) callback();
}

void AsyncOperation::Fail(std::string error) {
    _error = error.empty() ? "unknown error" : std::move(error);
    Complete();
}

}  // namespace engine::scene
