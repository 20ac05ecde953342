/*
 * Puts the interstitial service interface over one MediationAdUnit, which holds the ad's state.
 * Readiness, the opened and closed streams, showing and the time-out are plain forwards to it.
 * Initialize adds the event wiring, so it has to run before an ad can load.
 */
#pragma once
#include "engine/di/initializable.hpp"
#include "game/services/ads/i_interstitial_ads_service.hpp"
#include "game/services/ads/mediation_ad_unit.hpp"

namespace ads {

// The interstitial unit of the ad network: an ad finishes when it closes; one that
// fails to display never counts as opened or closed.
class MediationInterstitialAdsService final : public IInterstitialAdsService, public engine::di::IInitializable {
public:
    MediationInterstitialAdsService(IMediationSdk& sdk, const IMediationConfig& config,
                                    const IMediationSdkService& sdkService,
                                    const pausing::INetworkConnectionService& network,
                                    const engine::loop::FrameScheduler& scheduler,
                                    const engine::platform::AppLifecycle& lifecycle, lifetime::IDisposer& disposer);

    // Meant to run once: a second successful start would subscribe the same events again.
    void Initialize() override;

    bool IsReady() const override { return _unit.IsReady(); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsReadyRx() const override { return _unit.IsReadyRx(); }
    engine::rx::Observable<engine::rx::Unit> VideoOpened() const override { return _unit.VideoOpened(); }
    engine::rx::Observable<engine::rx::Unit> VideoClosed() const override { return _unit.VideoClosed(); }
    void ShowInterstitialVideo(VideoResultHandler resultHandler) override { _unit.Show(std::move(resultHandler)); }
    void OnInterstitialVideoTimeOut() override { _unit.OnTimeOut(); }

private:
    // The event handlers capture this and reach the unit, so the disposer has to end the
    // subscriptions before this object goes.
    MediationAdUnit _unit;
    lifetime::IDisposer& _disposer;
};

}  // namespace ads
