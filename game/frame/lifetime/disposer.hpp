#pragma once
// Lifetime scopes. Every subscription, timer, tween and pooled view a controller,
// model or service starts is added to a scope and ends with it:
// - IDisposer: the context scope, one per dependency-injection context, disposed
//   when the context ends;
// - ITransientDisposer: a fresh scope per injection, disposed by its receiver;
// - ICustomLifecycle: a scope that Reset() empties and that closes for good when
//   its parent scope ends.
// An item added to a scope that has ended is disposed at once and not kept.
#include <functional>

#include "engine/rx/disposable.hpp"

namespace lifetime {

class IDisposer {
public:
    virtual ~IDisposer() = default;
    virtual void Add(engine::rx::Disposable disposable) = 0;
};

class ITransientDisposer : public IDisposer, public engine::rx::IDisposable {};

class ICustomLifecycle : public IDisposer {
public:
    virtual void Reset() = 0;
};

class Disposer final : public IDisposer, public engine::rx::IDisposable {
public:
    void Add(engine::rx::Disposable disposable) override { _disposable.Add(std::move(disposable)); }
    void Dispose() override { _disposable.Dispose(); }
    bool IsDisposed() const { return _disposable.IsDisposed(); }
    // How many items it holds: a context's scope must not grow with what ends early.
    std::size_t Count() const { return _disposable.Count(); }

private:
    engine::rx::CompositeDisposable _disposable;
};

class TransientDisposer final : public ITransientDisposer {
public:
    void Add(engine::rx::Disposable disposable) override { _disposable.Add(std::move(disposable)); }
    void Dispose() override { _disposable.Dispose(); }

private:
    engine::rx::CompositeDisposable _disposable;
};

class CustomLifecycle final : public ICustomLifecycle {
public:
    // The scope's slot is registered with `parent`, whose end closes it for good.
    explicit CustomLifecycle(IDisposer& parent);

    void Add(engine::rx::Disposable disposable) override;
    void Reset() override { _serial->Set(nullptr); }

private:
    std::shared_ptr<engine::rx::SerialDisposable> _serial = std::make_shared<engine::rx::SerialDisposable>();
    std::weak_ptr<engine::rx::CompositeDisposable> _composite;
};

// Adds `disposable` to `disposer` and hands it back, to end a subscription chain.
template <class T>
T AddTo(T disposable, IDisposer& disposer) {
    disposer.Add(disposable);
    return disposable;
}

// Runs `action` once when `disposer` ends (at once when it already has).
IDisposer& OnDisposal(IDisposer& disposer, std::function<void()> action);

}  // namespace lifetime
