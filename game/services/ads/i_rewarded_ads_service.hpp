#pragma once
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/unit.hpp"
#include "game/services/ads/video_result_handler.hpp"

namespace ads {

// The rewarded ad unit: keeps one ad loaded and shows it on request.
class IRewardedAdsService {
public:
    virtual ~IRewardedAdsService() = default;
    virtual engine::rx::Observable<engine::rx::Unit> VideoOpened() const = 0;
    virtual engine::rx::Observable<engine::rx::Unit> VideoClosed() const = 0;
    virtual bool IsReady() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsReadyRx() const = 0;
    // Finished once the reward is received, Dismissed when the ad closes before it,
    // Failed when it cannot be shown or a later request replaces this one.
    virtual void ShowRewardVideo(VideoResultHandler resultHandler) = 0;
    virtual void OnRewardVideoTimeOut() = 0;
};

}  // namespace ads
