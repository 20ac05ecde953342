#pragma once
// How many rewarded ads a shop package has paid out today, kept in two fields of
// the Ads record: the count and the stamp of its last reward or reset. A stamp on
// any other local date than today starts the day afresh (a later one too, so a
// clock set back does not lock the package for days); at the limit the package
// waits for local midnight.
#include <memory>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/time/date_time_offset.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace shop {

class DailyAdCount final {
public:
    static constexpr int KAdsPerDayLimit = 5;

    // `stamp` and `count` are the record's fields and must outlive the counter.
    // `appPause`: true when the app goes to the background, false when it returns.
    DailyAdCount(engine::time::DateTimeOffset& stamp, int& count, const engine::time::IDeviceClock& clock,
                 const engine::loop::FrameScheduler& scheduler, const engine::rx::Observable<bool>& appPause,
                 lifetime::IDisposer& disposer);
    DailyAdCount(const DailyAdCount&) = delete;
    DailyAdCount& operator=(const DailyAdCount&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<bool>& CanWatchAd() const { return _canWatchAd; }
    // A finished ad: stamped now and counted.
    void Count();

private:
    void UpdateState();

    engine::time::DateTimeOffset& _stamp;
    int& _count;
    const engine::time::IDeviceClock& _clock;
    const engine::loop::FrameScheduler& _scheduler;
    engine::rx::ReactiveProperty<bool> _canWatchAd;
    std::shared_ptr<engine::rx::SerialDisposable> _midnight = std::make_shared<engine::rx::SerialDisposable>();
};

}  // namespace shop
