#pragma once
// How many rewarded ads a shop package has paid out today, kept in two fields of
// the Ads record: the count and the stamp of its last reward or reset. A stamp on
// an earlier local date than today starts the day afresh; a stamp ahead of now
// (the clock was set back) counts as today's and is moved to now, so the day's
// count holds until the next local midnight. The state is brought up to date at
// construction, whenever the app comes back from the background, at every local
// midnight, and before and after every counted ad, so an ad after midnight counts
// for the new day.
#include <memory>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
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
    // Each time the count starts afresh for a new local day.
    engine::rx::Observable<engine::rx::Unit> DayStarted() const { return _dayStarted.AsObservable(); }
    // A finished ad: stamped now and counted.
    void Count();

private:
    void UpdateState();
    engine::time::DateTimeOffset Now() const;

    engine::time::DateTimeOffset& _stamp;
    int& _count;
    const engine::time::IDeviceClock& _clock;
    const engine::loop::FrameScheduler& _scheduler;
    engine::rx::ReactiveProperty<bool> _canWatchAd;
    engine::rx::Subject<engine::rx::Unit> _dayStarted;
    std::shared_ptr<engine::rx::SerialDisposable> _midnight = std::make_shared<engine::rx::SerialDisposable>();
};

}  // namespace shop
