#pragma once
// An asset load as a cold stream of one LoadResult: each subscription waits for the
// load and emits it once, then completes. A load that has already finished arrives
// during Subscribe itself. A failed load arrives as a result without a value and
// with the loader's error, never as a normal result, so every consumer must look
// at Succeeded(). Disposing the subscription before the load ends means nothing
// arrives and no further progress is reported.
//
// The optional progress receiver hears 0 when a subscription starts waiting and 1
// just before the result; our loads finish all at once, so there is nothing in
// between. When the receiver throws, the stream ends with that error as its result.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/async_load_handle.hpp"
#include "engine/assets/load_observable.hpp"
#include "engine/assets/load_result.hpp"
#include "engine/rx/observable.hpp"

namespace controls {

using LoadProgress = std::function<void(float)>;

template <class T>
engine::rx::Observable<engine::assets::LoadResult<T>> AsAsyncOperationObservable(
    engine::assets::AsyncLoadHandle<T> handle, LoadProgress progress = {}) {
    using Result = engine::assets::LoadResult<T>;
    return engine::rx::Observable<Result>([handle, progress](engine::rx::Observer<Result> observer) {
        // Reports progress; false when the receiver threw and the stream has ended.
        auto report = [progress, observer, id = handle.Id()](float value) {
            if (!progress) return true;
            try {
                progress(value);
                return true;
            } catch (const std::exception& error) {
                observer.Next(Result{id, std::nullopt, error.what()});
                observer.Completed();
                return false;
            }
        };
        if (handle == engine::assets::AsyncLoadHandle<T>{}) {
            observer.Next(Result{{}, std::nullopt, "Empty load handle"});
            observer.Completed();
            return engine::rx::EmptyDisposable();
        }
        auto cancelled = std::make_shared<bool>(false);
        if (!handle.IsDone() && !report(0.0f)) return engine::rx::EmptyDisposable();
        handle.Completed([observer, cancelled, report](const engine::assets::AsyncLoadHandle<T>& done) {
            if (*cancelled || !report(1.0f)) return;
            observer.Next(engine::assets::ToLoadResult(done));
            observer.Completed();
        });
        return engine::rx::MakeDisposable([cancelled] { *cancelled = true; });
    });
}

}  // namespace controls
