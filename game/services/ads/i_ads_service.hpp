#pragma once
#include <functional>

#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/services/ads/video_result.hpp"
#include "game/services/analytics/ad_placement.hpp"

namespace ads {

// Called once per show request with its outcome; grant a reward only on Finished.
using AdCallback = std::function<void(VideoResult)>;

// The only door through which the game shows ads. Every show request is answered
// exactly once: Finished (watched to the end), Failed (not ready, failed to
// display, or replaced by a later request) or Dismissed (closed before the reward).
class IAdsService {
public:
    virtual ~IAdsService() = default;
    // Offer a rewarded ad only while this holds; ShowRewardedAd does not test it.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsRewardedAdReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool ShouldShowInterstitial() const = 0;
    // The placement of every finished ad.
    virtual engine::rx::Observable<AdPlacement> AdWatched() const = 0;
    virtual void ShowRewardedAd(AdCallback adCallback, AdPlacement adPlacement) = 0;
    virtual void ShowInterstitial(AdCallback adCallback, AdPlacement adPlacement) = 0;
};

}  // namespace ads
