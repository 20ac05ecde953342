/*
 * Plays the part of an ads service with nothing to show: the readiness checks say no, and a show
 * request made anyway fails at once.
 */
#pragma once
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "game/services/ads/i_ads_service.hpp"

namespace test_support {

// No rewarded ad is ever ready.
class NoAds final : public ads::IAdsService {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsRewardedAdReady() const override { return _ready; }
    bool IsInterstitialReady() const override { return false; }
    bool ShouldShowInterstitial() const override { return false; }
    engine::rx::Observable<ads::AdPlacement> AdWatched() const override { return _watched.AsObservable(); }
    void ShowRewardedAd(ads::AdCallback adCallback, ads::AdPlacement) override {
        // The callback runs inside this call, before ShowRewardedAd returns; an empty one is
        // skipped.
        if (adCallback) adCallback(ads::VideoResult::Failed);
    }
    void ShowInterstitial(ads::AdCallback adCallback, ads::AdPlacement) override {
        if (adCallback) adCallback(ads::VideoResult::Failed);
    }

private:
    engine::rx::ReactiveProperty<bool> _ready{false};
    // Nothing is ever sent through it, so AdWatched subscribers hear nothing.
    engine::rx::Subject<ads::AdPlacement> _watched;
};

}  // namespace test_support
