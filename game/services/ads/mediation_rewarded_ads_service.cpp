/*
 * Wires the shared ad unit to the rewarded events: after a successful start, display failures,
 * closings and rewards are passed back into it, each with the outcome a rewarded ad needs.
 */
#include "game/services/ads/mediation_rewarded_ads_service.hpp"

namespace ads {

MediationRewardedAdsService::MediationRewardedAdsService(IMediationSdk& sdk, const IMediationConfig& config,
                                                         const IMediationSdkService& sdkService,
                                                         const pausing::INetworkConnectionService& network,
                                                         const engine::loop::FrameScheduler& scheduler,
                                                         const engine::platform::AppLifecycle& lifecycle,
                                                         lifetime::IDisposer& disposer)
    : _unit(AdKind::Rewarded, sdk, config, sdkService, network, scheduler, lifecycle, disposer), _disposer(disposer) {}

void MediationRewardedAdsService::Initialize() {
    if (!_unit.Start()) return;
    auto& events = _unit.Events();
    // The true is for closes: unlike an interstitial, a rewarded ad that fails to display is also
    // treated as closed.
    _disposer.Add(events.displayFailed.Subscribe([this](const AdError& error) { _unit.OnDisplayFailed(error, true); }));
    // Closing alone is no success here, so it passes Dismissed and leaves finishing to the reward
    // event below.
    _disposer.Add(events.hidden.Subscribe([this](const std::string&) { _unit.OnHidden(VideoResult::Dismissed); }));
    _disposer.Add(events.rewardReceived.Subscribe([this](const AdReward& reward) { _unit.OnReward(reward); }));
}

}  // namespace ads
