/*
 * Runs one rewarded ad from the readiness check to the caller's callback, with the ad's late
 * result tied to the package's life.
 */
#include "game/collection/shop/daily_ad_package.hpp"

namespace shop {

DailyAdPackage::DailyAdPackage(engine::time::DateTimeOffset& stamp, int& count, ads::AdPlacement placement,
                               std::function<void()> grant, const Services& services)
    : _adsService(services.adsService),
      _placement(placement),
      _grant(std::move(grant)),
      _dailyCount(stamp, count, services.clock, services.scheduler, services.appPause, services.disposer) {
    _alive.EndWith(services.disposer);
}

void DailyAdPackage::WatchAd(ads::AdCallback callback) {
    // With no ad ready the call ends here, and the callback is never told.
    if (!_adsService.IsRewardedAdReady().Value()) return;
    _adsService.ShowRewardedAd(
        _alive.Guard([this, callback = std::move(callback)](ads::VideoResult result) {
            // Any other result reaches the callback unpaid and uncounted.
            if (result == ads::VideoResult::Finished) {
                _grant();
                _dailyCount.Count();
            }
            if (callback) callback(result);
        }),
        _placement);
}

}  // namespace shop
