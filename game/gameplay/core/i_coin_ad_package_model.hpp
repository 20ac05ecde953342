#pragma once
#include <cstdint>

#include "engine/rx/reactive_property.hpp"
#include "game/services/ads/i_ads_service.hpp"

namespace shop {

// The shop's daily package of coins for a rewarded ad, shown in the shop once the
// Organize booster is mastered; its notification bubble rises once a day until
// the shop is opened.
class ICoinAdPackageModel {
public:
    virtual ~ICoinAdPackageModel() = default;
    virtual uint32_t CoinAmount() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const = 0;
    // Fewer than the day's limit of ads have been watched for it.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& CanWatchAd() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& ShowNotificationBubble() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    // Shows a rewarded ad when one is ready; a finished one grants the coins (held
    // back on the displayed balance) and counts for the day, then `callback` gets
    // the result. Without a ready ad nothing happens and the callback is never called.
    virtual void WatchAd(ads::AdCallback callback) = 0;
};

}  // namespace shop
