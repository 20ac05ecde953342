/*
 * Stores the newest value of each source in state made per subscription, and runs the combiner
 * whenever a value arrives and no slot is empty. The two and three source overloads forward to
 * CombineLatestOf, which keeps a tuple of optionals; the list overload keeps a vector of optionals
 * and a count of empty slots. The property overloads turn their inputs into observables, combine
 * those, and build a ReadOnlyReactiveProperty on the result.
 */
#pragma once
// CombineLatest: a stream of `combiner(latest values...)` that emits once every
// source has a value, and again whenever any of them emits. The runtime-list form
// combines any number of same-typed sources into a vector. Each has a
// reactive-property form that yields a distinct read-only value.
#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"

namespace engine::rx {

namespace detail {

template <class F, class... Ts>
auto CombineLatestOf(F combiner, Observable<Ts>... sources) {
    using R = std::decay_t<std::invoke_result_t<F&, const Ts&...>>;
    auto tuple = std::make_tuple(std::move(sources)...);
    return Observable<R>([combiner, tuple](Observer<R> observer) mutable {
        struct State {
            std::tuple<std::optional<Ts>...> latest;
            size_t completed = 0;
        };
        auto state = std::make_shared<State>();
        auto subscriptions = std::make_shared<std::vector<Disposable>>();
        // Each source's handler gets its own copy of this lambda and so of the combiner; data the
        // combiner holds by value is not shared between sources. The latest values are shared,
        // through the state pointer.
        auto emit = [state, combiner, observer]() mutable {
            std::apply(
                [&](auto&... values) {
                    if ((values.has_value() && ...)) observer.Next(combiner(*values...));
                },
                state->latest);
        };
        auto onCompleted = [state, observer] {
            // A source that has completed keeps its last value in play. With three sources the
            // first two completions only raise the count to 1 and 2, and the third ends the
            // stream.
            if (++state->completed == sizeof...(Ts)) observer.Completed();
        };
        // The fold subscribes from left to right. With Return(1) and Return(2), the first only
        // fills its slot, and the second fills the other and emits combiner(1, 2) before its
        // Subscribe returns.
        [&]<size_t... I>(std::index_sequence<I...>) {
            (subscriptions->push_back(std::get<I>(tuple).Subscribe(
                 [state, emit](const auto& value) mutable {
                     std::get<I>(state->latest) = value;
                     emit();
                 },
                 onCompleted)),
             ...);
        }(std::index_sequence_for<Ts...>{});
        return DisposeAll(subscriptions);
    });
}

}  // namespace detail

template <class A, class B, class F>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, F combiner) {
    return detail::CombineLatestOf(std::move(combiner), a, b);
}

template <class A, class B, class C, class F>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c, F combiner) {
    return detail::CombineLatestOf(std::move(combiner), a, b, c);
}

template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    return Observable<std::vector<T>>([sources](Observer<std::vector<T>> observer) {
        // With no sources nothing would ever trigger a value or a completion, so the empty
        // combination is sent here.
        if (sources.empty()) {
            observer.Next({});
            observer.Completed();
            return EmptyDisposable();
        }
        struct State {
            std::vector<std::optional<T>> latest;
            size_t missing;
            size_t completed = 0;
        };
        auto state = std::make_shared<State>(State{std::vector<std::optional<T>>(sources.size()), sources.size()});
        auto subscriptions = std::make_shared<std::vector<Disposable>>();
        for (size_t i = 0; i < sources.size(); ++i) {
            subscriptions->push_back(sources[i].Subscribe(
                [state, observer, i](const T& value) {
                    // Only the first value of a slot lowers the count. With three sources, two
                    // values from the same one leave missing at 2.
                    if (!state->latest[i]) --state->missing;
                    state->latest[i] = value;
                    if (state->missing > 0) return;
                    std::vector<T> values;
                    values.reserve(state->latest.size());
                    // Values follow the order of the source list, not of arrival; every slot is
                    // filled by now, so the dereference is valid.
                    for (auto& latest : state->latest) values.push_back(*latest);
                    observer.Next(values);
                },
                [state, observer, count = sources.size()] {
                    if (++state->completed == count) observer.Completed();
                }));
        }
        return detail::DisposeAll(subscriptions);
    });
}

template <class A, class B, class F>
auto CombineLatest(const IReadOnlyReactiveProperty<A>& a, const IReadOnlyReactiveProperty<B>& b, F combiner) {
    auto stream = CombineLatest(a.AsObservable(), b.AsObservable(), std::move(combiner));
    // The property's type follows from what the combiner returns.
    return ReadOnlyReactiveProperty<typename decltype(stream)::ValueType>(stream);
}

template <class A, class B, class C, class F>
auto CombineLatest(const IReadOnlyReactiveProperty<A>& a, const IReadOnlyReactiveProperty<B>& b,
                   const IReadOnlyReactiveProperty<C>& c, F combiner) {
    auto stream = CombineLatest(a.AsObservable(), b.AsObservable(), c.AsObservable(), std::move(combiner));
    return ReadOnlyReactiveProperty<typename decltype(stream)::ValueType>(stream);
}

// Any number of same-typed values, combined by `combiner(const std::vector<T>&)`.
template <class T, class F>
auto CombineLatest(const std::vector<const IReadOnlyReactiveProperty<T>*>& sources, F combiner) {
    std::vector<Observable<T>> streams;
    streams.reserve(sources.size());
    // The pointers are dereferenced unchecked, so none may be null. An empty list is allowed and
    // gives the combiner an empty vector.
    for (const auto* source : sources) streams.push_back(source->AsObservable());
    auto stream = CombineLatest(std::move(streams)).Select(std::move(combiner));
    return ReadOnlyReactiveProperty<typename decltype(stream)::ValueType>(stream);
}

}  // namespace engine::rx
