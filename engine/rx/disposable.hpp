#pragma once
// Disposables: the handles that end a subscription, a timer or a tween. A handle
// does not end anything when it is destroyed; it ends what it holds when disposed.
// Scopes (`CompositeDisposable`) collect handles and dispose them together, in the
// order they were added; `SerialDisposable` holds one slot whose previous occupant
// is disposed when a new one arrives.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::rx {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using Disposable = std::shared_ptr<IDisposable>;

// Runs its action once, on the first Dispose.
class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        if (!_action) return;
        auto action = std::exchange(_action, nullptr);
        action();
    }

private:
    std::function<void()> _action;
};

inline Disposable MakeDisposable(std::function<void()> action) {
    return std::make_shared<ActionDisposable>(std::move(action));
}
inline Disposable EmptyDisposable() { return MakeDisposable({}); }

// A lifetime scope. Disposing it disposes every item in insertion order; an item
// added afterwards is disposed at once; a second Dispose does nothing. Destroying
// the scope disposes it, so a scope held by value ends with its owner.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override { Dispose(); }

    void Add(Disposable item);
    void Dispose() override;
    // Disposes the current items but stays open for new ones.
    void Clear();
    bool IsDisposed() const { return _disposed; }
    size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

// One slot: Set disposes the previous item. After Dispose every item set is
// disposed at once.
class SerialDisposable final : public IDisposable {
public:
    SerialDisposable() = default;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    ~SerialDisposable() override { Dispose(); }

    void Set(Disposable item);
    const Disposable& Get() const { return _current; }
    void Dispose() override;
    bool IsDisposed() const { return _disposed; }

private:
    Disposable _current;
    bool _disposed = false;
};

}  // namespace engine::rx
