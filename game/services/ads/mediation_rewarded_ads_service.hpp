#pragma once
#include "engine/di/initializable.hpp"
#include "game/services/ads/i_rewarded_ads_service.hpp"
#include "game/services/ads/mediation_ad_unit.hpp"

namespace ads {

// The rewarded unit of the ad network. An ad finishes only through its reward;
// closed before it, it reports Dismissed, so the caller always hears back.
class MediationRewardedAdsService final : public IRewardedAdsService, public engine::di::IInitializable {
public:
    MediationRewardedAdsService(IMediationSdk& sdk, const IMediationConfig& config,
                                const IMediationSdkService& sdkService,
                                const pausing::INetworkConnectionService& network,
                                const engine::loop::FrameScheduler& scheduler,
                                const engine::platform::AppLifecycle& lifecycle, lifetime::IDisposer& disposer);

    void Initialize() override;

    engine::rx::Observable<engine::rx::Unit> VideoOpened() const override { return _unit.VideoOpened(); }
    engine::rx::Observable<engine::rx::Unit> VideoClosed() const override { return _unit.VideoClosed(); }
    bool IsReady() const override { return _unit.IsReady(); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsReadyRx() const override { return _unit.IsReadyRx(); }
    void ShowRewardVideo(VideoResultHandler resultHandler) override { _unit.Show(std::move(resultHandler)); }
    void OnRewardVideoTimeOut() override { _unit.OnTimeOut(); }

private:
    MediationAdUnit _unit;
    lifetime::IDisposer& _disposer;
};

}  // namespace ads
