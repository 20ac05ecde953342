#pragma once
#include <cstdint>

#include "engine/rx/reactive_property.hpp"
#include "game/services/ads/i_ads_service.hpp"

namespace shop {

// The shop's daily package of spins for a rewarded ad, which the slot machine's
// spins-for-ad popup offers; the shop itself never shows it.
class ISpinsAdPackageModel {
public:
    virtual ~ISpinsAdPackageModel() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& ShowNotificationBubble() const = 0;
    virtual uint32_t SpinsAmount() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const = 0;
    // Fewer than the day's limit of ads have been watched for it.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& CanWatchAd() const = 0;
    // Shows a rewarded ad when one is ready; a finished one grants the spins (held
    // back in the displayed count) and counts for the day, then `callback` gets the
    // result. Without a ready ad nothing happens and the callback is never called.
    virtual void WatchAd(ads::AdCallback callback) = 0;
};

}  // namespace shop
