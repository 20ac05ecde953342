#pragma once
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/unit.hpp"
#include "game/services/ads/video_result_handler.hpp"

namespace ads {

// The interstitial ad unit: keeps one ad loaded and shows it on request.
class IInterstitialAdsService {
public:
    virtual ~IInterstitialAdsService() = default;
    virtual bool IsReady() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsReadyRx() const = 0;
    virtual engine::rx::Observable<engine::rx::Unit> VideoOpened() const = 0;
    virtual engine::rx::Observable<engine::rx::Unit> VideoClosed() const = 0;
    // Finished when the ad closes, Failed when it cannot be shown or a later
    // request replaces this one.
    virtual void ShowInterstitialVideo(VideoResultHandler resultHandler) = 0;
    virtual void OnInterstitialVideoTimeOut() = 0;
};

}  // namespace ads
