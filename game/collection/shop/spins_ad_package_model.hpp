#pragma once
// Two spins for a rewarded ad, at most five times a local day: never shown in the
// shop (so never unlocked and without a bubble), it is what the slot machine's
// spins-for-ad popup offers.
#include "engine/rx/reactive_property.hpp"
#include "game/collection/shop/daily_ad_package.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/core/i_spins_ad_package_model.hpp"

namespace shop {

class SpinsAdPackageModel final : public ISpinsAdPackageModel {
public:
    static constexpr uint32_t KSpinsAmount = 2;

    SpinsAdPackageModel(savegame::AdsSavegame& ads, persistence::ISlotsPersistence& slotsPersistence,
                        ads::IAdsService& adsService, const engine::time::IDeviceClock& clock,
                        const engine::loop::FrameScheduler& scheduler, const engine::rx::Observable<bool>& appPause,
                        lifetime::IDisposer& disposer);

    const engine::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _never; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& ShowNotificationBubble() const override { return _never; }
    uint32_t SpinsAmount() const override { return KSpinsAmount; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const override { return _package.IsAdReady(); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& CanWatchAd() const override { return _package.CanWatchAd(); }
    void WatchAd(ads::AdCallback callback) override { _package.WatchAd(std::move(callback)); }

private:
    DailyAdPackage _package;
    engine::rx::ReactiveProperty<bool> _never{false};
};

}  // namespace shop
