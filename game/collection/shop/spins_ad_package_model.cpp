#include "game/collection/shop/spins_ad_package_model.hpp"

namespace shop {

SpinsAdPackageModel::SpinsAdPackageModel(savegame::AdsSavegame& ads, persistence::ISlotsPersistence& slotsPersistence,
                                         ads::IAdsService& adsService, const engine::time::IDeviceClock& clock,
                                         const engine::loop::FrameScheduler& scheduler,
                                         const engine::rx::Observable<bool>& appPause, lifetime::IDisposer& disposer)
    : _slotsPersistence(slotsPersistence),
      _adsService(adsService),
      _dailyCount(ads.SpinsPackageLastRewardedDateTime, ads.SpinsPackageAdsWatched, clock, scheduler, appPause,
                  disposer) {
    _alive.EndWith(disposer);
}

void SpinsAdPackageModel::WatchAd(ads::AdCallback callback) {
    if (!_adsService.IsRewardedAdReady().Value()) return;
    _adsService.ShowRewardedAd(
        _alive.Guard([this, callback = std::move(callback)](ads::VideoResult result) {
            if (result == ads::VideoResult::Finished) {
                _slotsPersistence.AddSpins(KSpinsAmount, true);
                _dailyCount.Count();
            }
            if (callback) callback(result);
        }),
        ads::AdPlacement::ExtraSpinsForAd);
}

}  // namespace shop
