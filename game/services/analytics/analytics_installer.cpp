/*
 * Binds the analytics objects so that each factory resolves what its constructor needs. Resolving
 * AnalyticsService leads down to the social and the app back ends, from these to their readiness
 * services and SDKs, and from the desktop SDKs to the event file. The factories hand over
 * dereferenced pointers, not ownership, so the container has to keep the resolved objects alive
 * while they are in use.
 */
#include "game/services/analytics/analytics_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/platform/data_folder.hpp"
#include "game/frame/consent/i_gdpr_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/services/analytics/analytics_event_file.hpp"
#include "game/services/analytics/analytics_service.hpp"
#include "game/services/analytics/app_analytics_sdk_service.hpp"
#include "game/services/analytics/app_analytics_service.hpp"
#include "game/services/analytics/desktop_game_analytics_sdk.hpp"
#include "game/services/analytics/desktop_mobile_analytics_sdk.hpp"
#include "game/services/analytics/desktop_social_sdk.hpp"
#include "game/services/analytics/play_analytics_service.hpp"
#include "game/services/analytics/social_analytics_service.hpp"
#include "game/services/analytics/social_sdk_service.hpp"

namespace analytics {

using engine::di::Context;

// DataFolder, IDisposer and IGdprModel are resolved here but not bound, so the context has to get
// them elsewhere before these factories run.
void AnalyticsInstaller::InstallBindings(Context& context) {
    context
        .Bind<AnalyticsEventFile>([](Context& c) {
            return std::make_shared<AnalyticsEventFile>(c.Resolve<engine::platform::DataFolder>()->Path().string());
        })
        .AsSelf();
    context
        .Bind<DesktopMobileAnalyticsSdk>(
            [](Context& c) { return std::make_shared<DesktopMobileAnalyticsSdk>(*c.Resolve<AnalyticsEventFile>()); })
        .As<IMobileAnalyticsSdk>();
    context
        .Bind<DesktopSocialSdk>(
            [](Context& c) { return std::make_shared<DesktopSocialSdk>(*c.Resolve<AnalyticsEventFile>()); })
        .As<ISocialSdk>();
    context.Bind<DesktopGameAnalyticsSdk>().As<IGameAnalyticsSdk>();
    // Making this object already starts the dependency check, so its first resolve decides when
    // the mobile SDK starts.
    context
        .Bind<AppAnalyticsSdkService>([](Context& c) {
            return std::make_shared<AppAnalyticsSdkService>(*c.Resolve<IMobileAnalyticsSdk>(),
                                                            *c.Resolve<lifetime::IDisposer>());
        })
        .As<IAppAnalyticsSdkService>();
    // Its readiness service and its SDK must rest on the same IMobileAnalyticsSdk instance, or
    // events would wait for one SDK and go to another.
    context
        .Bind<AppAnalyticsService>([](Context& c) {
            return std::make_shared<AppAnalyticsService>(*c.Resolve<IAppAnalyticsSdkService>(),
                                                         *c.Resolve<IMobileAnalyticsSdk>());
        })
        .As<IAppAnalytics>();
    // Bound under its own type, so callers ask for the class itself; AnalyticsService does not
    // forward to it.
    context
        .Bind<PlayAnalyticsService>(
            [](Context& c) { return std::make_shared<PlayAnalyticsService>(*c.Resolve<IGameAnalyticsSdk>()); })
        .AsSelf();
    // ISocialAnalytics is bound only further down, which works because the factory looks it up
    // when it runs, not when it is bound.
    context
        .Bind<AnalyticsService>([](Context& c) {
            return std::make_shared<AnalyticsService>(*c.Resolve<ISocialAnalytics>(), *c.Resolve<IAppAnalytics>());
        })
        .As<IAnalyticsService>();
    context
        .Bind<SocialSdkService>([](Context& c) {
            return std::make_shared<SocialSdkService>(*c.Resolve<ISocialSdk>(), *c.Resolve<consent::IGdprModel>());
        })
        .As<ISocialSdkService>();
    context
        .Bind<SocialAnalyticsService>([](Context& c) {
            return std::make_shared<SocialAnalyticsService>(*c.Resolve<ISocialSdkService>(), *c.Resolve<ISocialSdk>());
        })
        .As<ISocialAnalytics>();
}

}  // namespace analytics
