#pragma once
// Below ten spins the player gains one spin per hour of wall-clock time (UTC),
// counted from the start saved in the Slots record. While the gameplay scene runs
// in the foreground a countdown adds each spin; hours spent elsewhere are counted,
// when the scene starts and whenever the app returns, as offline spins, which are
// handed over as one reward (doubled for a rewarded ad).
//
// Counting away hours: the whole hours since the start are added to the pending
// offline spins, which never pass what would fill the count up to ten (nor drop
// below zero), and the start moves on by those hours, keeping the part of the
// running hour. A start ahead of the clock (the clock set back) counts as now. A
// start saved without a zone is taken as UTC; every start written is UTC.
#include <memory>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/observable.hpp"
#include "engine/time/date_time.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/progression/slots/i_spin_timer_model.hpp"

namespace slots {

class SpinTimerModel final : public ISpinTimerModel {
public:
    static constexpr int64_t KSpinTimeInSeconds = 3600;
    static constexpr int KMaxOfflineSpins = 10;

    // `appPause`: true when the app goes to the background, false when it returns.
    // Counts the hours away at once.
    SpinTimerModel(persistence::ISlotsPersistence& slotsPersistence, engine::rx::MessageBroker& messageBroker,
                   ads::IAdsService& adsService, const engine::time::IDeviceClock& clock,
                   const engine::loop::FrameScheduler& scheduler, const engine::rx::Observable<bool>& appPause,
                   lifetime::IDisposer& disposer);
    SpinTimerModel(const SpinTimerModel&) = delete;
    SpinTimerModel& operator=(const SpinTimerModel&) = delete;

    int MaxOfflineSpins() const override { return KMaxOfflineSpins; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& TimerEnabled() const override { return _timerEnabled; }
    engine::time::TimeSpan RemainingTime() const override;
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const override {
        return _adsService.IsRewardedAdReady();
    }
    const engine::rx::IReadOnlyReactiveProperty<int64_t>& OfflineSpins() const override {
        return _slotsPersistence.OfflineSpins();
    }
    void WatchAd(ads::AdCallback callback) override;
    void GiveOfflineSpinsNormal() override { GiveOfflineSpins(1); }

private:
    void CountHoursAway();
    void StartCountdown();
    void OnCountdownElapsed();
    void GiveOfflineSpins(int64_t multiplier);
    // The saved start in UTC, never later than now.
    engine::time::DateTime Start() const;
    void SetStart(engine::time::DateTime utc);

    persistence::ISlotsPersistence& _slotsPersistence;
    engine::rx::MessageBroker& _messageBroker;
    ads::IAdsService& _adsService;
    const engine::time::IDeviceClock& _clock;
    const engine::loop::FrameScheduler& _scheduler;
    engine::rx::ReadOnlyReactiveProperty<bool> _timerEnabled;
    std::shared_ptr<engine::rx::SerialDisposable> _countdown = std::make_shared<engine::rx::SerialDisposable>();
    // Lets an ad that ends after the scene tell whether the model still exists.
    lifetime::AliveToken _alive;
};

}  // namespace slots
