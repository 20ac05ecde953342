/*
 * Translates game events into mobile-analytics ones: the public methods choose a name and typed
 * parameters, and Send alone decides whether they reach the SDK.
 */
#include "game/services/analytics/app_analytics_service.hpp"

#include "game/services/analytics/ad_placement_name.hpp"
#include "game/services/analytics/analytics_names.hpp"

namespace analytics {

AppAnalyticsService::AppAnalyticsService(const IAppAnalyticsSdkService& sdkService, IMobileAnalyticsSdk& sdk)
    : _sdkService(sdkService), _sdk(sdk) {}

void AppAnalyticsService::LogLevelStart(int64_t levelNumber) {
    Send(IMobileAnalyticsSdk::KLevelStartEvent, {{IMobileAnalyticsSdk::KLevelParameter, levelNumber}});
}

void AppAnalyticsService::LogAdWatched(ads::AdPlacement adPlacement) {
    // An ad watched is sent as the SDK's promotion event, with the placement's name as its
    // location, such as "SkipQuestTimer".
    Send(IMobileAnalyticsSdk::KViewPromotionEvent,
         {{IMobileAnalyticsSdk::KLocationIdParameter, std::string(AdPlacementName(adPlacement))}});
}

void AppAnalyticsService::LogWallpaperInstalled(int chapter, int levelIndex) {
    // Widened to the variant's integer type, so chapter 2, level 5 travels as the numbers 2 and 5,
    // not as text.
    Send(AnalyticsEvent::WallpaperInstalled, {{AnalyticsParameter::Chapter, int64_t{chapter}},
                                              {AnalyticsParameter::LevelIndex, int64_t{levelIndex}}});
}

void AppAnalyticsService::Send(const std::string& name, const AnalyticsParameters& parameters) {
    // Events that come before the SDK is up are dropped, not queued, so they are not sent later.
    if (!_sdkService.Initialized().Value()) return;
    _sdk.LogEvent(name, parameters);
}

}  // namespace analytics
