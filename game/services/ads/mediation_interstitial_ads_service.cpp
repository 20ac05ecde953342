/*
 * Wires the shared ad unit to the interstitial events: once the unit has started, display failures
 * and closings are passed back into it, and the disposer holds the subscriptions.
 */
#include "game/services/ads/mediation_interstitial_ads_service.hpp"

namespace ads {

MediationInterstitialAdsService::MediationInterstitialAdsService(IMediationSdk& sdk, const IMediationConfig& config,
                                                                 const IMediationSdkService& sdkService,
                                                                 const pausing::INetworkConnectionService& network,
                                                                 const engine::loop::FrameScheduler& scheduler,
                                                                 const engine::platform::AppLifecycle& lifecycle,
                                                                 lifetime::IDisposer& disposer)
    : _unit(AdKind::Interstitial, sdk, config, sdkService, network, scheduler, lifecycle, disposer),
      _disposer(disposer) {}

void MediationInterstitialAdsService::Initialize() {
    // Start returns false for a disabled kind, and then nothing is subscribed.
    if (!_unit.Start()) return;
    auto& events = _unit.Events();
    // The false is for closes: an ad that never appeared must not be signalled as closed.
    _disposer.Add(
        events.displayFailed.Subscribe([this](const AdError& error) { _unit.OnDisplayFailed(error, false); }));
    // There is no reward to wait for, so hiding the ad already passes Finished.
    _disposer.Add(events.hidden.Subscribe([this](const std::string&) { _unit.OnHidden(VideoResult::Finished); }));
}

}  // namespace ads
