#include "game/services/ads/ads_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/di/lazy.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/installation_id.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/busy/i_activity_indicator_model.hpp"
#include "game/frame/consent/i_gdpr_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_network_connection_service.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/services/ads/ads_config.hpp"
#include "game/services/ads/ads_service.hpp"
#include "game/services/ads/desktop_ads_debug_switch.hpp"
#include "game/services/ads/desktop_mediation_sdk.hpp"
#include "game/services/ads/mediation_interstitial_ads_service.hpp"
#include "game/services/ads/mediation_rewarded_ads_service.hpp"
#include "game/services/ads/mediation_sdk_service.hpp"
#include "game/services/analytics/i_analytics_service.hpp"

namespace ads {

using engine::di::Context;

namespace {

// The one ad-unit argument list both ad services share.
template <class Service>
std::shared_ptr<Service> MakeAdService(Context& c) {
    // Works for both services because their constructors take the same arguments in the same
    // order; a change to one constructor means splitting this helper or changing the other too.
    return std::make_shared<Service>(
        *c.Resolve<IMediationSdk>(), *c.Resolve<IMediationConfig>(), *c.Resolve<IMediationSdkService>(),
        *c.Resolve<pausing::INetworkConnectionService>(), *c.Resolve<engine::loop::FrameScheduler>(),
        *c.Resolve<engine::platform::AppLifecycle>(), *c.Resolve<lifetime::IDisposer>());
}

}  // namespace

void AdsInstaller::InstallBindings(Context& context) {
    context
        .Bind<DesktopAdsDebugSwitch>([](Context& c) {
            return std::make_shared<DesktopAdsDebugSwitch>(*c.Resolve<engine::platform::IPlayerPrefs>());
        })
        .AsSelf();
    context
        .Bind<DesktopMediationSdk>([](Context& c) {
            // Creating the SDK does not fetch the overlay: playback calls the function below when
            // an ad first plays. The lambda copies the Lazy, because this local ends with the
            // factory call.
            engine::di::Lazy<AdOverlayView> overlay(c);
            return std::make_shared<DesktopMediationSdk>(
                *c.Resolve<engine::loop::FrameLoop>(), *c.Resolve<DesktopAdsDebugSwitch>(),
                [overlay] { return overlay.Get(); }, *c.Resolve<lifetime::IDisposer>());
        })
        .As<IMediationSdk>();
    context
        .Bind<MediationSdkService>([](Context& c) {
            // The user id is obtained from the preference store and the random source while the
            // service is being built, then moved into it.
            auto userId = engine::platform::InstallationId(*c.Resolve<engine::platform::IPlayerPrefs>(),
                                                           *c.Resolve<engine::platform::Random>());
            return std::make_shared<MediationSdkService>(*c.Resolve<IMediationSdk>(), *c.Resolve<IMediationConfig>(),
                                                         *c.Resolve<consent::IGdprModel>(), std::move(userId),
                                                         *c.Resolve<lifetime::IDisposer>());
        })
        .As<IMediationSdkService>();
    // The template instance itself serves as the factory, so no lambda is needed.
    context.Bind<MediationInterstitialAdsService>(&MakeAdService<MediationInterstitialAdsService>)
        .As<IInterstitialAdsService>();
    context.Bind<MediationRewardedAdsService>(&MakeAdService<MediationRewardedAdsService>).As<IRewardedAdsService>();
    context
        .Bind<AdsService>([](Context& c) {
            // AdsService stores references to all of these, the config included, so each must
            // outlive it. It takes the FrameLoop itself where the two ad services take the
            // FrameScheduler.
            return std::make_shared<AdsService>(
                *c.Resolve<IInterstitialAdsService>(), *c.Resolve<IRewardedAdsService>(), *c.Resolve<AdsConfig>(),
                *c.Resolve<audio::IAudioService>(), *c.Resolve<pausing::IPauseService>(),
                *c.Resolve<analytics::IAnalyticsService>(), *c.Resolve<busy::IActivityIndicatorModel>(),
                *c.Resolve<engine::loop::FrameLoop>(), *c.Resolve<lifetime::IDisposer>());
        })
        .As<IAdsService>();
}

}  // namespace ads
