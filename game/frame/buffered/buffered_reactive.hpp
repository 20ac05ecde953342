#pragma once
// A buffered counter: the shown value of a source minus an amount held back while
// a reward flies to its counter. `Buffer(n)` holds n back, `Debuffer(n)` releases up
// to n and emits `OnDebuff` with the shown value from before the release. The shown
// value is sampled once per frame, so several changes in one frame publish once.
// The unsigned form never shows less than 0.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/combine_latest.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"

namespace buffered_property {

template <std::integral T>
class BufferedReactive final : public engine::rx::IReadOnlyReactiveProperty<T>, public engine::rx::IDisposable {
public:
    BufferedReactive(const engine::rx::IReadOnlyReactiveProperty<T>& source,
                     const engine::loop::FrameScheduler& scheduler)
        : _value(engine::rx::NoValue{}) {
        auto shown = engine::rx::CombineLatest(source.AsObservable(), _bufferValue.AsObservable(), &Shown)
                         .DistinctUntilChanged();
        _disposable.Add(shown.Subscribe([this](T value) { _pending = value; }));
        _disposable.Add(scheduler.EveryUpdate().Subscribe([this](int64_t) {
            if (!_pending) return;
            _value.SetValue(*std::exchange(_pending, std::nullopt));
        }));
    }
    BufferedReactive(const BufferedReactive&) = delete;
    BufferedReactive& operator=(const BufferedReactive&) = delete;
    ~BufferedReactive() override { Dispose(); }

    // 0 until the first frame tick has published a shown value.
    const T& Value() const override {
        static const T zero{};
        return _value.HasValue() ? _value.Value() : zero;
    }
    bool HasValue() const override { return _value.HasValue(); }
    engine::rx::Observable<T> AsObservable() const override { return _value.AsObservable(); }

    void Buffer(T amount) { _bufferValue.SetValue(static_cast<T>(_bufferValue.Value() + amount)); }

    void Debuffer(T amount) {
        const T released = std::min(amount, _bufferValue.Value());
        if (released <= 0) return;
        _bufferValue.SetValue(static_cast<T>(_bufferValue.Value() - released));
        _onDebuff.OnNext(Value());
    }

    T BufferedAmount() const { return _bufferValue.Value(); }
    engine::rx::Observable<T> OnDebuff() const { return _onDebuff.AsObservable(); }

    void Dispose() override { _disposable.Dispose(); }

private:
    static T Shown(T source, T buffer) {
        if constexpr (std::unsigned_integral<T>) return buffer > source ? T{0} : static_cast<T>(source - buffer);
        return static_cast<T>(source - buffer);
    }

    engine::rx::ReactiveProperty<T> _bufferValue{T{0}};
    engine::rx::ReactiveProperty<T> _value;
    engine::rx::Subject<T> _onDebuff;
    std::optional<T> _pending;
    engine::rx::CompositeDisposable _disposable;
};

using BufferedReactiveInt = BufferedReactive<int32_t>;
using BufferedReactiveUint = BufferedReactive<uint32_t>;

}  // namespace buffered_property
