#pragma once
// Frame-driven streams and timers. `EveryUpdate`/`EveryLateUpdate` emit the frame
// count once per frame; timers count scaled or unscaled time from the frame after
// they were subscribed (a zero timer fires on the next frame, never at once), so
// scaled timers wait while the game is paused. Wall-clock timers follow the
// device clock (an absolute UTC moment, or a delay from the moment of subscription). Delay operators re-emit a stream's
// values later on the same clocks. Disposing a subscription cancels what is pending.
#include <cstdint>

#include "engine/loop/game_time.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/time/date_time.hpp"
#include "engine/time/i_device_clock.hpp"
#include "engine/time/time_span.hpp"

namespace engine::loop {

class FrameScheduler final {
public:
    explicit FrameScheduler(const GameTime& time) : _time(time) {}
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    rx::Observable<int64_t> EveryUpdate() const { return _update.AsObservable(); }
    rx::Observable<int64_t> EveryLateUpdate() const { return _lateUpdate.AsObservable(); }

    // Emits once after `seconds` and completes.
    rx::Observable<rx::Unit> Timer(double seconds, TimeKind kind = TimeKind::Scaled) const;
    // Emits 0, 1, 2 ... every `seconds` (at most once a frame), starting one period in.
    rx::Observable<int64_t> Interval(double seconds, TimeKind kind = TimeKind::Scaled) const;
    // Emits once `frames` frames later (at least one) and completes.
    rx::Observable<rx::Unit> TimerFrame(int frames) const;
    // Wall-clock timers, checked once a frame against the device clock, so they
    // also fire for time that passed while the app was in the background.
    rx::Observable<rx::Unit> TimerAt(const time::IDeviceClock& clock, time::DateTime dueUtc) const;
    rx::Observable<rx::Unit> WallClockTimer(const time::IDeviceClock& clock, time::TimeSpan delay) const;

    template <class T>
    rx::Observable<T> Delay(const rx::Observable<T>& source, double seconds, TimeKind kind = TimeKind::Scaled) const;
    template <class T>
    rx::Observable<T> DelayFrame(const rx::Observable<T>& source, int frames) const;

    // Called by the frame loop in its update and late-update phases.
    void RunUpdate() { _update.OnNext(_time.FrameCount()); }
    void RunLateUpdate() { _lateUpdate.OnNext(_time.FrameCount()); }

    const GameTime& Time() const { return _time; }

private:
    template <class T>
    rx::Observable<T> DelayBy(const rx::Observable<T>& source, std::function<rx::Observable<rx::Unit>()> wait) const;

    const GameTime& _time;
    rx::Subject<int64_t> _update;
    rx::Subject<int64_t> _lateUpdate;
};

template <class T>
rx::Observable<T> FrameScheduler::DelayBy(const rx::Observable<T>& source,
                                          std::function<rx::Observable<rx::Unit>()> wait) const {
    return rx::Observable<T>([source, wait](rx::Observer<T> observer) {
        struct State {
            std::vector<rx::Disposable> pending;
            rx::Disposable upstream;
            bool disposed = false;
        };
        auto state = std::make_shared<State>();
        state->upstream = source.Subscribe(
            [state, observer, wait](const T& value) {
                if (state->disposed) return;
                state->pending.push_back(wait().Subscribe([observer, value](rx::Unit) { observer.Next(value); }));
            },
            [state, observer, wait] {
                if (state->disposed) return;
                state->pending.push_back(wait().Subscribe([observer](rx::Unit) { observer.Completed(); }));
            });
        return rx::MakeDisposable([state] {
            state->disposed = true;
            state->upstream->Dispose();
            for (auto& pending : state->pending) pending->Dispose();
        });
    });
}

template <class T>
rx::Observable<T> FrameScheduler::Delay(const rx::Observable<T>& source, double seconds, TimeKind kind) const {
    return DelayBy(source, [this, seconds, kind] { return Timer(seconds, kind); });
}

template <class T>
rx::Observable<T> FrameScheduler::DelayFrame(const rx::Observable<T>& source, int frames) const {
    return DelayBy(source, [this, frames] { return TimerFrame(frames); });
}

}  // namespace engine::loop
