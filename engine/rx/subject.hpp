#pragma once
// Subject<T>: a stream you push values into. Values go to the observers subscribed
// at the moment of the push; after OnCompleted, pushes are ignored and new
// subscribers are told at once that the stream has ended.
#include <memory>

#include "engine/rx/observable.hpp"
#include "engine/rx/observer_list.hpp"

namespace engine::rx {

namespace detail {

template <class T>
class SubjectCore final : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    void OnNext(const T& value) {
        if (_completed) return;
        auto keepAlive = this->shared_from_this();  // an observer may destroy the subject
        _observers.Publish(value, [] { return true; });
    }

    void OnCompleted() {
        if (_completed) return;
        _completed = true;
        auto keepAlive = this->shared_from_this();
        _observers.Complete();
    }

    Disposable Subscribe(Observer<T> observer) {
        if (_completed) {
            observer.Completed();
            return EmptyDisposable();
        }
        auto entry = _observers.Add(std::move(observer.onNext), std::move(observer.onCompleted));
        std::weak_ptr<SubjectCore> weak = this->shared_from_this();
        return MakeDisposable([weak, entry] {
            entry->alive = false;
            if (auto core = weak.lock()) core->_observers.Remove(entry);
        });
    }

    bool HasObservers() const { return !_observers.Empty(); }
    bool IsCompleted() const { return _completed; }

private:
    ObserverList<T> _observers;
    bool _completed = false;
};

}  // namespace detail

template <class T>
class Subject final {
public:
    Subject() : _core(std::make_shared<detail::SubjectCore<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { _core->OnNext(value); }
    void OnCompleted() { _core->OnCompleted(); }
    bool HasObservers() const { return _core->HasObservers(); }
    bool IsCompleted() const { return _core->IsCompleted(); }

    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return _core->Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    Observable<T> AsObservable() const {
        return Observable<T>([core = _core](Observer<T> observer) { return core->Subscribe(std::move(observer)); });
    }

private:
    std::shared_ptr<detail::SubjectCore<T>> _core;
};

}  // namespace engine::rx
