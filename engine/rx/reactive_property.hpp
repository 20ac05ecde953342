#pragma once
// Reactive values. A ReactiveProperty holds a value and publishes every change:
// setting the value it already holds publishes nothing, and a new subscriber
// receives the current value at once. Nested sets (an observer setting the value
// while it is being published) never leave anyone behind: once the cascade ends,
// every observer's last received value is the current value, because an outer
// publish stops as soon as a newer value has been published to everyone.
// ReadOnlyReactiveProperty follows a stream, distinct, with no value until the
// stream's first value; Select and CombineLatest derive one from other values.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/rx/observable.hpp"
#include "engine/rx/observer_list.hpp"

namespace engine::rx {

// Tag for a property that starts with no value.
struct NoValue {};

namespace detail {

template <class T>
class PropertyCore final : public std::enable_shared_from_this<PropertyCore<T>> {
public:
    PropertyCore() = default;
    explicit PropertyCore(T value) : _value(std::move(value)) {}

    bool HasValue() const { return _value.has_value(); }
    const T& Value() const {
        if (!_value) throw std::logic_error("reactive property has no value yet");
        return *_value;
    }

    void Set(T value, bool force) {
        if constexpr (std::equality_comparable<T>) {
            if (!force && _value && *_value == value) return;
        }
        _value = std::move(value);
        Publish();
    }

    Disposable Subscribe(Observer<T> observer) {
        auto entry = _observers.Add(std::move(observer.onNext), std::move(observer.onCompleted));
        std::weak_ptr<PropertyCore> weak = this->shared_from_this();
        auto subscription = MakeDisposable([weak, entry] {
            entry->alive = false;
            if (auto core = weak.lock()) core->_observers.Remove(entry);
        });
        // Registered before the replay, so a set made by the replay reaches it too.
        if (_value && entry->onNext) {
            const T current = *_value;
            entry->onNext(current);
        }
        return subscription;
    }

private:
    void Publish() {
        auto keepAlive = this->shared_from_this();
        const uint64_t version = ++_version;
        const T value = *_value;
        _observers.Publish(value, [this, version] { return _version == version; });
    }

    std::optional<T> _value;
    ObserverList<T> _observers;
    uint64_t _version = 0;
};

}  // namespace detail

template <class T>
class IReadOnlyReactiveProperty {
public:
    virtual ~IReadOnlyReactiveProperty() = default;
    virtual const T& Value() const = 0;
    virtual bool HasValue() const = 0;
    virtual Observable<T> AsObservable() const = 0;

    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
    }
};

template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : _core(std::make_shared<detail::PropertyCore<T>>(T{})) {}
    explicit ReactiveProperty(T value) : _core(std::make_shared<detail::PropertyCore<T>>(std::move(value))) {}
    explicit ReactiveProperty(NoValue) : _core(std::make_shared<detail::PropertyCore<T>>()) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return _core->Value(); }
    bool HasValue() const override { return _core->HasValue(); }
    void SetValue(T value) { _core->Set(std::move(value), false); }
    // Publishes even when the value equals the held one.
    void SetValueAndForceNotify(T value) { _core->Set(std::move(value), true); }

    Observable<T> AsObservable() const override {
        return Observable<T>([core = _core](Observer<T> observer) { return core->Subscribe(std::move(observer)); });
    }

private:
    std::shared_ptr<detail::PropertyCore<T>> _core;
};

// A read-only value that follows a stream for as long as it lives.
template <class T>
class ReadOnlyReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    explicit ReadOnlyReactiveProperty(const Observable<T>& source)
        : _core(std::make_shared<detail::PropertyCore<T>>()) {
        Follow(source);
    }
    ReadOnlyReactiveProperty(const Observable<T>& source, T initial)
        : _core(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {
        Follow(source);
    }
    ReadOnlyReactiveProperty(ReadOnlyReactiveProperty&&) noexcept = default;
    ReadOnlyReactiveProperty& operator=(ReadOnlyReactiveProperty&& other) noexcept {
        if (this != &other) {
            if (_source) _source->Dispose();
            _core = std::move(other._core);
            _source = std::move(other._source);
        }
        return *this;
    }
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;
    ~ReadOnlyReactiveProperty() override {
        if (_source) _source->Dispose();
    }

    const T& Value() const override { return _core->Value(); }
    bool HasValue() const override { return _core->HasValue(); }
    Observable<T> AsObservable() const override {
        return Observable<T>([core = _core](Observer<T> observer) { return core->Subscribe(std::move(observer)); });
    }

private:
    void Follow(const Observable<T>& source) {
        std::weak_ptr<detail::PropertyCore<T>> weak = _core;
        _source = source.Subscribe([weak](const T& value) {
            if (auto core = weak.lock()) core->Set(value, false);
        });
    }

    std::shared_ptr<detail::PropertyCore<T>> _core;
    Disposable _source;
};

// A derived value: `selector` applied to every value of `source`, distinct.
template <class T, class F>
auto Select(const IReadOnlyReactiveProperty<T>& source, F selector)
    -> ReadOnlyReactiveProperty<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return ReadOnlyReactiveProperty<R>(source.AsObservable().Select(std::move(selector)));
}

}  // namespace engine::rx
