// Throughput of the two things every frame leans on: reactive values publishing to
// their subscribers, and the tween manager stepping live tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/tween/tween_manager.hpp"

namespace {

// One value change reaching `subscribers` observers, as a model change reaches its views.
void BM_ReactivePropertyPublish(benchmark::State& state) {
    engine::rx::ReactiveProperty<int> value{0};
    engine::rx::CompositeDisposable subscriptions;
    int sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i) subscriptions.Add(value.Subscribe([&sum](int v) { sum += v; }));
    int next = 0;
    for (auto _ : state) {
        value.SetValue(++next);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReactivePropertyPublish)->Arg(1)->Arg(10)->Arg(100);

// A subject's event through a Where and a Select, as broker messages are filtered.
void BM_SubjectThroughOperators(benchmark::State& state) {
    engine::rx::Subject<int> events;
    int sum = 0;
    auto subscription = events.AsObservable()
                            .Where([](int v) { return v % 2 == 0; })
                            .Select([](int v) { return v * 3; })
                            .Subscribe([&sum](int v) { sum += v; });
    int next = 0;
    for (auto _ : state) {
        events.OnNext(++next);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubjectThroughOperators);

// One frame of the tween manager with `tweens` value tweens running, as a busy
// screen has (elements falling, particles flying, a popup sliding in).
void BM_TweenUpdate(benchmark::State& state) {
    engine::tween::TweenManager manager;
    std::vector<float> values(static_cast<size_t>(state.range(0)), 0.0f);
    for (auto& value : values) {
        manager.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0)
            .SetLoops(-1, engine::tween::LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Update(1.0 / 60, 1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenUpdate)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
