/*
 * Turns the per-frame update stream into timers: each one is a subscription that tests a condition
 * on every frame. Counters, due frames and delay deadlines are set up inside the subscribe
 * callbacks, so two subscriptions to one observable run independently. The callbacks hold the
 * scheduler and any device clock by pointer or reference, so both must outlive the subscriptions.
 */
#include "engine/loop/frame_scheduler.hpp"

#include <algorithm>
#include <memory>

namespace engine::loop {

rx::Observable<rx::Unit> FrameScheduler::Timer(double seconds, TimeKind kind) const {
    return Interval(seconds, kind).First().AsUnitObservable();
}

rx::Observable<int64_t> FrameScheduler::Interval(double seconds, TimeKind kind) const {
    const double period = std::max(seconds, 0.0);
    return rx::Observable<int64_t>([this, period, kind](rx::Observer<int64_t> observer) {
        struct State {
            double elapsed = 0;
            int64_t count = 0;
            int64_t startFrame;
        };
        auto state = std::make_shared<State>(State{0, 0, _time.FrameCount()});
        return _update.Subscribe([this, state, period, kind, observer](int64_t frame) {
            if (frame <= state->startFrame) return;  // the frame of subscription does not count
            state->elapsed += _time.Delta(kind);
            // The tolerance absorbs rounding in the sum: ten deltas of 0.1 add up to slightly less
            // than 1.0 and must still complete a period of 1.0.
            if (state->elapsed + 1e-9 < period) return;
            // Overshoot carries over to keep the average rate: with period 1.0, an elapsed 1.25
            // emits and leaves 0.25.
            state->elapsed = period > 0 ? state->elapsed - period : 0;
            observer.Next(state->count++);
        });
    });
}

rx::Observable<rx::Unit> FrameScheduler::TimerFrame(int frames) const {
    const int64_t wait = std::max(frames, 1);
    return rx::Observable<rx::Unit>([this, wait](rx::Observer<rx::Unit> observer) {
        // Subscribing at frame 10 with `frames` 0 gives a wait of 1 and is due at frame 11.
        const int64_t due = _time.FrameCount() + wait;
        return EveryUpdate()
            .Where([due](int64_t frame) { return frame >= due; })
            .First()
            .Subscribe([observer](int64_t) { observer.Next(rx::Unit{}); }, observer.onCompleted);
    });
}

rx::Observable<rx::Unit> FrameScheduler::TimerAt(const time::IDeviceClock& clock, time::DateTime dueUtc) const {
    return EveryUpdate()
        .Where([&clock, dueUtc](int64_t) { return clock.UtcNow() >= dueUtc; })
        .First()
        .AsUnitObservable();
}

rx::Observable<rx::Unit> FrameScheduler::WallClockTimer(const time::IDeviceClock& clock, time::TimeSpan delay) const {
    return rx::Observable<rx::Unit>([this, &clock, delay](rx::Observer<rx::Unit> observer) {
        const auto now = clock.UtcNow();
        // Compares with the ticks left before the maximum, so the addition cannot overflow; a
        // longer delay is capped at the last representable moment.
        const auto due = delay.Ticks() >= time::DateTime::KMaxTicks - now.Ticks() ? time::DateTime::MaxValue()
                                                                                   : now + delay;
        return TimerAt(clock, due).Subscribe(observer);
    });
}

}  // namespace engine::loop
