#pragma once
// The handle of a scene load or unload. It completes during a later
// SceneManager::Update, never inside the call that started it; OnCompleted
// callbacks run then, in order (a callback added after completion runs at once).
// A load whose scene could not be built completes too, as failed, with the reason.
#include <functional>
#include <string>
#include <vector>

namespace engine::scene {

class AsyncOperation final {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool IsDone() const { return _done; }
    bool Failed() const { return !_error.empty(); }
    // Why it failed; empty when it did not.
    const std::string& Error() const { return _error; }
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();
    void Fail(std::string error);

    bool _done = false;
    std::string _error;
    std::vector<std::function<void()>> _callbacks;
};

}  // namespace engine::scene
