#pragma once
// A load as a stream: AsObservable(handle) emits the finished load once as a
// LoadResult and completes. A load that has already finished is emitted during
// Subscribe itself; a failed one arrives as a LoadResult without a value, never as
// a result. Disposing the subscription before the load ends means nothing arrives.
// Each subscription waits on the same load.
#include <memory>

#include "engine/assets/async_load_handle.hpp"
#include "engine/assets/load_result.hpp"
#include "engine/rx/observable.hpp"

namespace engine::assets {

// The result of a finished load.
template <class T>
LoadResult<T> ToLoadResult(const AsyncLoadHandle<T>& handle) {
    if (handle.Succeeded()) return {handle.Id(), handle.Result(), {}};
    return {handle.Id(), std::nullopt, handle.Error()};
}

template <class T>
rx::Observable<LoadResult<T>> AsObservable(AsyncLoadHandle<T> handle) {
    return rx::Observable<LoadResult<T>>([handle](rx::Observer<LoadResult<T>> observer) -> rx::Disposable {
        if (handle == AsyncLoadHandle<T>{}) {
            observer.Next({{}, std::nullopt, "Empty load handle"});
            observer.Completed();
            return rx::EmptyDisposable();
        }
        auto cancelled = std::make_shared<bool>(false);
        handle.Completed([observer, cancelled](const AsyncLoadHandle<T>& done) {
            if (*cancelled) return;
            observer.Next(ToLoadResult(done));
            observer.Completed();
        });
        return rx::MakeDisposable([cancelled] { *cancelled = true; });
    });
}

}  // namespace engine::assets
