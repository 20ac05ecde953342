#include "game/collection/shop/daily_ad_count.hpp"

namespace shop {

using engine::time::DateTime;
using engine::time::DateTimeOffset;

DailyAdCount::DailyAdCount(DateTimeOffset& stamp, int& count, const engine::time::IDeviceClock& clock,
                           const engine::loop::FrameScheduler& scheduler, const engine::rx::Observable<bool>& appPause,
                           lifetime::IDisposer& disposer)
    : _stamp(stamp), _count(count), _clock(clock), _scheduler(scheduler), _canWatchAd(count < KAdsPerDayLimit) {
    disposer.Add(_midnight);
    disposer.Add(appPause.Where([](bool paused) { return !paused; }).Subscribe([this](bool) { UpdateState(); }));
    UpdateState();
}

void DailyAdCount::Count() {
    _stamp = DateTimeOffset(_clock.LocalNow(), _clock.LocalOffset());
    ++_count;
    UpdateState();
}

void DailyAdCount::UpdateState() {
    const DateTime today = _clock.LocalNow().Date();
    if (_stamp.LocalDateTime(_clock.LocalOffset()).Date() != today) {
        _stamp = DateTimeOffset(_clock.LocalNow(), _clock.LocalOffset());
        _count = 0;
    }
    _canWatchAd.SetValue(_count < KAdsPerDayLimit);
    if (_canWatchAd.Value()) {
        _midnight->Set(nullptr);
        return;
    }
    const DateTime midnight = today.AddDays(1);
    _midnight->Set(_scheduler.TimerAt(_clock, midnight.ToUniversalTime(_clock.LocalOffset()))
                       .Subscribe([this](engine::rx::Unit) { UpdateState(); }));
}

}  // namespace shop
