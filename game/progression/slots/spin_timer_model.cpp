/*
 * Runs an hourly spin timer from a saved start time, from which the remaining time, the hours
 * missed and the next due moment are derived. Construction and each return of the app turn missed
 * hours into pending offline spins, then start a countdown that pays spins directly. Pausing drops
 * the countdown, so an hour away is counted by one route. Pending spins wait in the saved record
 * until they are claimed.
 */
#include "game/progression/slots/spin_timer_model.hpp"

#include <algorithm>
#include <limits>

#include "game/gameplay/core/item_received_event.hpp"

namespace slots {

using engine::time::DateTime;
using engine::time::DateTimeKind;
using engine::time::TimeSpan;

namespace {

constexpr TimeSpan KSpinTime = TimeSpan::FromTicks(SpinTimerModel::KSpinTimeInSeconds * TimeSpan::KTicksPerSecond);

}  // namespace

SpinTimerModel::SpinTimerModel(persistence::ISlotsPersistence& slotsPersistence,
                               engine::rx::MessageBroker& messageBroker, ads::IAdsService& adsService,
                               const engine::time::IDeviceClock& clock, const engine::loop::FrameScheduler& scheduler,
                               const engine::rx::Observable<bool>& appPause, lifetime::IDisposer& disposer)
    : _slotsPersistence(slotsPersistence),
      _messageBroker(messageBroker),
      _adsService(adsService),
      _clock(clock),
      _scheduler(scheduler),
      _timerEnabled(engine::rx::Select(slotsPersistence.Spins(),
                                       [](uint32_t spins) { return spins < static_cast<uint32_t>(KMaxOfflineSpins); })) {
    // Registered once and refilled later: setting a new countdown disposes the one it held, so two
    // cannot run together.
    disposer.Add(_countdown);
    _alive.EndWith(disposer);
    disposer.Add(appPause.Subscribe([this](bool paused) {
        if (paused) {
            _countdown->Set(nullptr);
        } else {
            CountHoursAway();
        }
    }));
    // A spin that takes the count below ten starts a fresh hour.
    disposer.Add(_timerEnabled.AsObservable().Skip(1).Subscribe([this](bool enabled) {
        // Reaching ten needs no action here, because a countdown still running pays nothing when
        // it elapses and then clears itself. Skip(1) passes over the initial value, which would
        // otherwise overwrite the saved start at construction.
        if (!enabled) return;
        SetStart(_clock.UtcNow());
        StartCountdown();
    }));
    CountHoursAway();
}

DateTime SpinTimerModel::Start() const {
    const DateTime saved = _slotsPersistence.SpinTimerStartTime();
    const DateTime utc = saved.Kind() == DateTimeKind::Local ? saved.ToUniversalTime(_clock.LocalOffset())
                                                             : DateTime(saved.Ticks(), DateTimeKind::Utc);
    // With a saved start of 15:00 and a clock at 14:00 this gives 14:00, so the wait is one hour
    // rather than two and the hours away cannot be negative.
    return std::min(utc, _clock.UtcNow());
}

void SpinTimerModel::SetStart(DateTime utc) {
    _slotsPersistence.SetSpinTimerStartTime(DateTime(utc.Ticks(), DateTimeKind::Utc));
}

TimeSpan SpinTimerModel::RemainingTime() const {
    const TimeSpan remaining = (Start() + KSpinTime) - _clock.UtcNow();
    return std::max(remaining, TimeSpan::Zero());
}

void SpinTimerModel::CountHoursAway() {
    const DateTime start = Start();
    const int64_t hours = (_clock.UtcNow() - start).Ticks() / KSpinTime.Ticks();
    const int64_t spins = _slotsPersistence.Spins().Value();
    // Signed arithmetic matters: 12 spins give -2, clamped to 0, where unsigned would wrap. With 7
    // spins the cap is 3, so 2 pending plus 5 hours away end as 3.
    const int64_t cap = std::clamp<int64_t>(KMaxOfflineSpins - spins, 0, KMaxOfflineSpins);
    auto& offlineSpins = _slotsPersistence.OfflineSpins();
    const int64_t pending = std::clamp<int64_t>(offlineSpins.Value(), 0, cap);
    offlineSpins.SetValue(std::min(pending + std::min(hours, cap), cap));
    // Moves by the full hours, including those the cap discarded. From 10:00 with the clock at
    // 12:20 the start becomes 12:00, and the next spin is due at 13:00.
    SetStart(start + TimeSpan::FromTicks(hours * KSpinTime.Ticks()));
    StartCountdown();
}

void SpinTimerModel::StartCountdown() {
    if (!_timerEnabled.Value()) {
        _countdown->Set(nullptr);
        return;
    }
    // The due time is read from the saved start, so callers must call SetStart first.
    _countdown->Set(_scheduler.TimerAt(_clock, Start() + KSpinTime).Subscribe([this](engine::rx::Unit) {
        OnCountdownElapsed();
    }));
}

void SpinTimerModel::OnCountdownElapsed() {
    // Paying comes before StartCountdown so that a tenth spin has already turned the timer off
    // when it is checked.
    if (_slotsPersistence.Spins().Value() < static_cast<uint32_t>(KMaxOfflineSpins)) _slotsPersistence.AddSpins(1, false);
    SetStart(_clock.UtcNow());
    StartCountdown();
}

void SpinTimerModel::WatchAd(ads::AdCallback callback) {
    // When no ad is ready the callback is not called, so the caller gets no result.
    if (!_adsService.IsRewardedAdReady().Value()) return;
    _adsService.ShowRewardedAd(
        _alive.Guard([this, callback = std::move(callback)](ads::VideoResult result) {
            // The spins are paid before the callback runs, so it sees the updated counts. Another
            // result leaves them pending.
            if (result == ads::VideoResult::Finished) GiveOfflineSpins(2);
            if (callback) callback(result);
        }),
        ads::AdPlacement::DoubleOfflineSpins);
}

void SpinTimerModel::GiveOfflineSpins(int64_t multiplier) {
    auto& offlineSpins = _slotsPersistence.OfflineSpins();
    const int64_t amount = std::clamp<int64_t>(multiplier * std::max<int64_t>(offlineSpins.Value(), 0), 0,
                                               std::numeric_limits<uint32_t>::max());
    // Cleared before paying, so code that reacts to the new spins or the message finds nothing
    // left to claim twice. With 3 pending and a multiplier of 2, this drops to 0 and 6 are paid.
    offlineSpins.SetValue(0);
    if (amount == 0) return;
    _slotsPersistence.AddSpins(static_cast<uint32_t>(amount), true);
    _messageBroker.Publish(rewards::ItemReceivedEvent::Spins(rewards::ItemSource::Ads, static_cast<uint32_t>(amount)));
}

}  // namespace slots
