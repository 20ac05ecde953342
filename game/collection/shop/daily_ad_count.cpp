/*
 * Counts ads per local day in a stamp and a count owned by the caller. UpdateState does the work
 * at construction, on resume, around each counted ad and at midnight, and sets the next timer each
 * time.
 */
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

DateTimeOffset DailyAdCount::Now() const { return DateTimeOffset(_clock.LocalNow(), _clock.LocalOffset()); }

void DailyAdCount::Count() {
    // Updating first clears a past day's count, so the first ad after midnight counts as 1.
    UpdateState();
    _stamp = Now();
    ++_count;
    UpdateState();
}

void DailyAdCount::UpdateState() {
    const DateTimeOffset now = Now();
    // A stamp ahead of a clock that was set back would delay the next new day, so it is pulled to
    // now; the count stays.
    if (_stamp > now) _stamp = now;
    const DateTime today = _clock.LocalNow().Date();
    const bool newDay = _stamp.LocalDateTime(_clock.LocalOffset()).Date() < today;
    if (newDay) {
        _stamp = now;
        _count = 0;
    }
    _canWatchAd.SetValue(_count < KAdsPerDayLimit);
    // Every midnight, not only at the limit: a new day also raises a package's bubble.
    const DateTime midnight = today.AddDays(1);
    _midnight->Set(_scheduler.TimerAt(_clock, midnight.ToUniversalTime(_clock.LocalOffset()))
                       .Subscribe([this](engine::rx::Unit) { UpdateState(); }));
    // Raised last, so listeners already see the cleared count.
    if (newDay) _dayStarted.OnNext({});
}

}  // namespace shop
