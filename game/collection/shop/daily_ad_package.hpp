#pragma once
// What the two ad packages share: a rewarded ad shown for the package's placement
// when one is ready, whose finished result is paid (through the display buffer)
// and counted for the day before the caller's callback hears of it.
#include <functional>

#include "game/collection/shop/daily_ad_count.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/services/ads/i_ads_service.hpp"

namespace shop {

class DailyAdPackage final {
public:
    struct Services {
        ads::IAdsService& adsService;
        const engine::time::IDeviceClock& clock;
        const engine::loop::FrameScheduler& scheduler;
        engine::rx::Observable<bool> appPause;
        lifetime::IDisposer& disposer;
    };

    // `stamp` and `count` are the package's fields of the Ads record.
    DailyAdPackage(engine::time::DateTimeOffset& stamp, int& count, ads::AdPlacement placement,
                   std::function<void()> grant, const Services& services);
    DailyAdPackage(const DailyAdPackage&) = delete;
    DailyAdPackage& operator=(const DailyAdPackage&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const { return _adsService.IsRewardedAdReady(); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& CanWatchAd() const { return _dailyCount.CanWatchAd(); }
    engine::rx::Observable<engine::rx::Unit> DayStarted() const { return _dailyCount.DayStarted(); }
    void WatchAd(ads::AdCallback callback);

private:
    ads::IAdsService& _adsService;
    ads::AdPlacement _placement;
    std::function<void()> _grant;
    DailyAdCount _dailyCount;
    // Lets an ad that ends after the run's end tell whether the package still exists.
    lifetime::AliveToken _alive;
};

}  // namespace shop
