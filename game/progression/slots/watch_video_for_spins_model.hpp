#pragma once
// The slot machine's door to the shop's daily spins-for-ad package: whether ads
// may still be watched for spins today, whether one is ready, and watching one.
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "game/gameplay/core/i_spins_ad_package_model.hpp"

namespace slots {

class IWatchVideoForSpinsModel {
public:
    virtual ~IWatchVideoForSpinsModel() = default;
    // A value pushed opens the spins-for-ad popup.
    virtual engine::rx::Subject<engine::rx::Unit>& OpenPopup() = 0;
    virtual bool CanGetSpinsThroughAds() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const = 0;
    virtual uint32_t SpinsAmount() const = 0;
    virtual void WatchAd(ads::AdCallback callback) = 0;
};

class WatchVideoForSpinsModel final : public IWatchVideoForSpinsModel {
public:
    explicit WatchVideoForSpinsModel(shop::ISpinsAdPackageModel& package) : _package(package) {}

    engine::rx::Subject<engine::rx::Unit>& OpenPopup() override { return _openPopup; }
    bool CanGetSpinsThroughAds() const override { return _package.CanWatchAd().Value(); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const override { return _package.IsAdReady(); }
    uint32_t SpinsAmount() const override { return _package.SpinsAmount(); }
    void WatchAd(ads::AdCallback callback) override { _package.WatchAd(std::move(callback)); }

private:
    shop::ISpinsAdPackageModel& _package;
    engine::rx::Subject<engine::rx::Unit> _openPopup;
};

}  // namespace slots
