#pragma once
// The shared state of one asynchronous load, held by the loader and by every
// handle of it. Not used directly: handles and the loader are the interface.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/load_status.hpp"
#include "engine/gfx/sprite.hpp"

namespace engine::assets::detail {

// Whether a result is still on its way: a sprite whose picture is being painted.
template <class T>
bool IsArriving(const T&) {
    return false;
}
inline bool IsArriving(const gfx::Sprite& sprite) { return sprite.bitmap && sprite.bitmap->IsPending(); }

class LoadStateBase {
public:
    LoadStateBase(std::string id, std::type_index type) : _id(std::move(id)), _type(type) {}
    virtual ~LoadStateBase() = default;
    LoadStateBase(const LoadStateBase&) = delete;
    LoadStateBase& operator=(const LoadStateBase&) = delete;

    // Runs the load (or reports its failure) and notifies the waiting callbacks;
    // a result still arriving leaves the load pending, to be completed again.
    virtual void Complete() = 0;
    // Forgets the result of a finished load once its last user released it.
    virtual void DropResult() = 0;

    const std::string& Id() const { return _id; }
    std::type_index Type() const { return _type; }
    LoadStatus Status() const { return _status; }
    const std::string& Error() const { return _error; }
    // A load is valid while at least one handle given out for it is not released.
    bool IsValid() const { return _references > 0; }
    void AddReference() { ++_references; }
    // Returns true when this was the last reference.
    bool RemoveReference() { return --_references == 0; }

protected:
    void SetFailed(std::string error) {
        _status = LoadStatus::Failed;
        _error = std::move(error);
    }
    void SetSucceeded() { _status = LoadStatus::Succeeded; }

private:
    std::string _id;
    std::type_index _type;
    LoadStatus _status = LoadStatus::Pending;
    std::string _error;
    int _references = 1;
};

template <class T>
class LoadState final : public LoadStateBase {
public:
    using LoadFunction = std::function<std::optional<T>()>;

    // A load that runs `load` when completed; it fails with `error` when `load`
    // is empty or finds nothing.
    LoadState(std::string id, LoadFunction load, std::string error)
        : LoadStateBase(std::move(id), typeid(T)), _load(std::move(load)), _pendingError(std::move(error)) {}

    const std::optional<T>& Result() const { return _result; }

    void OnCompleted(std::function<void()> callback) {
        if (Status() != LoadStatus::Pending) {
            callback();
            return;
        }
        _callbacks.push_back(std::move(callback));
    }

    void Complete() override {
        if (!IsValid()) {
            SetFailed("Load of asset \"" + Id() + "\" was released before it finished");
        } else {
            if (!_result) Run();
            if (_result && !IsArriving(*_result)) SetSucceeded();
        }
        if (Status() == LoadStatus::Pending) return;
        auto callbacks = std::exchange(_callbacks, {});
        for (auto& callback : callbacks) callback();
    }

    void DropResult() override {
        _result.reset();
        SetFailed("Asset \"" + Id() + "\" was released");
    }

private:
    void Run() {
        try {
            if (_load) _result = _load();
        } catch (const std::exception& error) {
            SetFailed("Loading asset \"" + Id() + "\" failed: " + error.what());
            return;
        }
        _load = nullptr;
        if (!_result) SetFailed(std::move(_pendingError));
    }

    LoadFunction _load;
    std::string _pendingError;
    std::optional<T> _result;
    std::vector<std::function<void()>> _callbacks;
};

}  // namespace engine::assets::detail
