/*
 * Configures a daily ad package with the spins' own savegame fields, ad placement and reward; the
 * header's methods forward to it.
 */
#include "game/collection/shop/spins_ad_package_model.hpp"

namespace shop {

// The reward callback keeps a reference to slotsPersistence, so that object must outlive every ad
// that can still pay out.
SpinsAdPackageModel::SpinsAdPackageModel(savegame::AdsSavegame& ads, persistence::ISlotsPersistence& slotsPersistence,
                                         ads::IAdsService& adsService, const engine::time::IDeviceClock& clock,
                                         const engine::loop::FrameScheduler& scheduler,
                                         const engine::rx::Observable<bool>& appPause, lifetime::IDisposer& disposer)
    : _package(ads.SpinsPackageLastRewardedDateTime, ads.SpinsPackageAdsWatched, ads::AdPlacement::ExtraSpinsForAd,
               [&slotsPersistence] { slotsPersistence.AddSpins(KSpinsAmount, true); },
               {adsService, clock, scheduler, appPause, disposer}) {}

}  // namespace shop
