#pragma once
// The handle of a scene load or unload. It completes during a later
// SceneManager::Update, never inside the call that started it; OnCompleted
// callbacks run then, in order (a callback added after completion runs at once).
#include <functional>
#include <vector>

namespace engine::scene {

class AsyncOperation final {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool IsDone() const { return _done; }
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();

    bool _done = false;
    std::vector<std::function<void()>> _callbacks;
};

}  // namespace engine::scene
