#pragma once
#include <cstdint>

#include "engine/rx/reactive_property.hpp"
#include "engine/time/time_span.hpp"
#include "game/services/ads/i_ads_service.hpp"

namespace slots {

// The hourly refill of spins and the spins earned while away.
class ISpinTimerModel {
public:
    virtual ~ISpinTimerModel() = default;
    // The count up to which spins refill.
    virtual int MaxOfflineSpins() const = 0;
    // Spins are below the refill count, so the countdown runs.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& TimerEnabled() const = 0;
    // Until the running hour adds a spin; between zero and one hour.
    virtual engine::time::TimeSpan RemainingTime() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const = 0;
    // Spins earned while away and not handed over yet.
    virtual const engine::rx::IReadOnlyReactiveProperty<int64_t>& OfflineSpins() const = 0;
    // Shows a rewarded ad when one is ready and hands the offline spins over doubled
    // when it is watched to the end; `callback` gets the result. Without a ready ad
    // nothing happens and the callback is never called.
    virtual void WatchAd(ads::AdCallback callback) = 0;
    // Hands the offline spins over once.
    virtual void GiveOfflineSpinsNormal() = 0;
};

}  // namespace slots
