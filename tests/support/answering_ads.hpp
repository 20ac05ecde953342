/*
 * Lets a test decide when and how a rewarded ad ends: ShowRewardedAd stores the callback and
 * returns, and Answer later runs it with the chosen result.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "game/services/ads/i_ads_service.hpp"

namespace test_support {

// A rewarded ad is ready while `ready` says so; each show request is kept until the
// test answers it.
class AnsweringAds final : public ads::IAdsService {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsRewardedAdReady() const override { return ready; }
    bool IsInterstitialReady() const override { return false; }
    bool ShouldShowInterstitial() const override { return false; }
    engine::rx::Observable<ads::AdPlacement> AdWatched() const override { return _watched.AsObservable(); }
    void ShowRewardedAd(ads::AdCallback adCallback, ads::AdPlacement adPlacement) override {
        placements.push_back(adPlacement);
        // There is one slot, so a newer request replaces a callback still waiting, while
        // placements lists both.
        _callback = std::move(adCallback);
    }
    void ShowInterstitial(ads::AdCallback, ads::AdPlacement) override {}
    void Answer(ads::VideoResult result) {
        // The slot is emptied before the call, so a callback may request another ad, and answering
        // twice runs it once.
        if (auto callback = std::exchange(_callback, nullptr)) callback(result);
    }

    engine::rx::ReactiveProperty<bool> ready{true};
    std::vector<ads::AdPlacement> placements;

private:
    ads::AdCallback _callback;
    engine::rx::Subject<ads::AdPlacement> _watched;
};

}  // namespace test_support
