/*
 * Wraps a subscribe function and builds operators on top of it. An operator captures its source by
 * value and returns an Observable that, when subscribed, subscribes to that source with a wrapping
 * observer, so building a chain runs nothing. Values flow from the source down through the wrapped
 * observers, and disposal travels from the returned handle back up. Counters and remembered values
 * live in shared pointers made inside the subscribe function. They are not synchronised, so the
 * notifications of one subscription must not overlap on different threads.
 */
#pragma once
// Observable<T>: a cheap, copyable description of a stream. Subscribing runs the
// stream's subscribe function with an observer and returns the Disposable that
// ends that one subscription. Operators build new observables from old ones; each
// subscription to the result gets state of its own.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/rx/unit.hpp"

namespace engine::rx {

namespace detail {

// Ends every subscription an operator made to its sources.
inline Disposable DisposeAll(std::shared_ptr<std::vector<Disposable>> subscriptions) {
    // The closure shares ownership of the list, so the handles live as long as this disposable's
    // action. They are disposed in the order of subscription, and only on the first Dispose.
    return MakeDisposable([subscriptions] {
        for (auto& subscription : *subscriptions) subscription->Dispose();
    });
}

}  // namespace detail

// Either callback may be left empty; Next and Completed then do nothing, so operators can forward
// without checking.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;

    void Next(const T& value) const {
        if (onNext) onNext(value);
    }
    void Completed() const {
        if (onCompleted) onCompleted();
    }
};

template <class T>
class Observable final {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    explicit Observable(SubscribeFunction subscribe)
        : _subscribe(std::make_shared<SubscribeFunction>(std::move(subscribe))) {}

    // A source may deliver values, and even complete, before this returns, as Return does; an
    // observer cannot count on its caller having the handle yet.
    Disposable Subscribe(Observer<T> observer) const { return (*_subscribe)(std::move(observer)); }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    // A stream that completes at once without values.
    static Observable Empty() {
        return Observable([](Observer<T> observer) {
            observer.Completed();
            return EmptyDisposable();
        });
    }
    // A stream that never emits nor completes.
    static Observable Never() {
        return Observable([](Observer<T>) { return EmptyDisposable(); });
    }
    // A stream that emits one value and completes.
    static Observable Return(T value) {
        return Observable([value](Observer<T> observer) {
            observer.Next(value);
            observer.Completed();
            return EmptyDisposable();
        });
    }

    // Completion goes straight to the observer, so a stream whose values are all rejected still
    // completes.
    Observable Where(std::function<bool(const T&)> predicate) const {
        auto source = *this;
        return Observable([source, predicate](Observer<T> observer) {
            return source.Subscribe(
                [observer, predicate](const T& value) {
                    if (predicate(value)) observer.Next(value);
                },
                observer.onCompleted);
        });
    }

    template <class F>
    auto Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        auto source = *this;
        // The selector is copied into every subscription and may change its own members, so one
        // that counts its calls starts afresh for each subscriber.
        return Observable<R>([source, selector](Observer<R> observer) mutable {
            return source.Subscribe([observer, selector](const T& value) mutable { observer.Next(selector(value)); },
                                    observer.onCompleted);
        });
    }

    // Dropping the values gives streams of different types one type, which lets them be merged.
    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

    // Skip(2) on 5, 6, 7 emits only 7. A count of zero or less lets everything through.
    Observable Skip(int count) const {
        auto source = *this;
        return Observable([source, count](Observer<T> observer) {
            auto skipped = std::make_shared<int>(0);
            return source.Subscribe(
                [observer, skipped, count](const T& value) {
                    if (*skipped < count) {
                        ++*skipped;
                        return;
                    }
                    observer.Next(value);
                },
                observer.onCompleted);
        });
    }

    // The first `count` values, then completion; the source subscription ends
    // as soon as the last value has been delivered.
    Observable Take(int count) const {
        auto source = *this;
        return Observable([source, count](Observer<T> observer) -> Disposable {
            // Nothing is wanted, so the source is never subscribed to.
            if (count <= 0) {
                observer.Completed();
                return EmptyDisposable();
            }
            struct State {
                int taken = 0;
                bool done = false;
                Disposable upstream;
            };
            auto state = std::make_shared<State>();
            auto upstream = source.Subscribe(
                [observer, state, count](const T& value) {
                    // A source that emits inside Subscribe can go on after the last wanted value,
                    // as there is no handle yet to stop it with.
                    if (state->done) return;
                    observer.Next(value);
                    if (++state->taken < count) return;
                    // Set before the calls below, so a completion that the source sends in
                    // response is ignored and the observer completes once.
                    state->done = true;
                    // The handle is still null while the source's Subscribe is running. Take(2) on
                    // a source that emits 1, 2, 3 there passes on 1 and 2, completes, drops 3, and
                    // disposes the source after Subscribe returns.
                    if (state->upstream) state->upstream->Dispose();
                    observer.Completed();
                },
                [observer, state] {
                    if (state->done) return;
                    state->done = true;
                    observer.Completed();
                });
            state->upstream = upstream;
            // The source may have delivered everything during Subscribe.
            if (state->done) upstream->Dispose();
            return MakeDisposable([state] {
                // Marking it done also silences a source that still emits after disposal. The
                // observer gets no completion, since it ended the stream itself.
                state->done = true;
                if (state->upstream) state->upstream->Dispose();
            });
        });
    }

    // Completes without a value if the source does.
    Observable First() const { return Take(1); }

    // Compares with the last value passed on, not with all earlier ones: 1, 1, 2, 1 becomes 1, 2,
    // 1. The first value passes because nothing is stored yet. T needs an equality operator.
    Observable DistinctUntilChanged() const {
        auto source = *this;
        return Observable([source](Observer<T> observer) {
            auto last = std::make_shared<std::optional<T>>();
            return source.Subscribe(
                [observer, last](const T& value) {
                    if (*last && **last == value) return;
                    *last = value;
                    observer.Next(value);
                },
                observer.onCompleted);
        });
    }

    Observable StartWith(T first) const {
        auto source = *this;
        return Observable([source, first](Observer<T> observer) {
            // Sent before subscribing, so it comes ahead of anything the source emits during
            // Subscribe.
            observer.Next(first);
            return source.Subscribe(observer);
        });
    }

    // (previous, current) for every value after the first.
    Observable<std::pair<T, T>> Pairwise() const {
        using Pair = std::pair<T, T>;
        auto source = *this;
        return Observable<Pair>([source](Observer<Pair> observer) {
            auto previous = std::make_shared<std::optional<T>>();
            return source.Subscribe(
                [observer, previous](const T& value) {
                    // The first value is only stored: 1, 2, 3 gives (1, 2) and (2, 3), and a
                    // single value gives no pair.
                    if (*previous) observer.Next(Pair{**previous, value});
                    *previous = value;
                },
                observer.onCompleted);
        });
    }

    // Values of every source as they come; completes when all sources have completed.
    static Observable Merge(std::vector<Observable> sources) {
        return Observable([sources](Observer<T> observer) {
            // Starts at the full number of sources, so one that completes during its own Subscribe
            // cannot end the merged stream while later ones are still to be subscribed.
            auto remaining = std::make_shared<size_t>(sources.size());
            auto subscriptions = std::make_shared<std::vector<Disposable>>();
            // No source would ever count down to zero here, so completion is sent directly.
            if (sources.empty()) observer.Completed();
            for (const auto& source : sources) {
                subscriptions->push_back(source.Subscribe(observer.onNext, [observer, remaining] {
                    if (--*remaining == 0) observer.Completed();
                }));
            }
            return detail::DisposeAll(subscriptions);
        });
    }
    Observable Merge(const Observable& other) const { return Merge({*this, other}); }

private:
    // Shared by all copies of the observable, which makes capturing a source by value in an
    // operator cheap.
    std::shared_ptr<SubscribeFunction> _subscribe;
};

}  // namespace engine::rx
