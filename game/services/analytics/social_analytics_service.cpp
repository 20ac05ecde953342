/*
 * Turns each game event into a name with parameters and hands it to Send, the one place that
 * checks readiness. An event logged before the SDK is ready is dropped, not queued, so it does not
 * turn up later.
 */
#include "game/services/analytics/social_analytics_service.hpp"

#include "game/services/analytics/ad_placement_name.hpp"
#include "game/services/analytics/analytics_names.hpp"

namespace analytics {

SocialAnalyticsService::SocialAnalyticsService(const ISocialSdkService& sdkService, ISocialSdk& sdk)
    : _sdkService(sdkService), _sdk(sdk) {}

void SocialAnalyticsService::LogLevelStart(int64_t levelNumber) {
    Send(ISocialSdk::KLevelAchievedEvent, {{ISocialSdk::KLevelParameter, levelNumber}});
}

void SocialAnalyticsService::LogAdWatched(ads::AdPlacement adPlacement) {
    Send(ISocialSdk::KContentViewEvent,
         {{ISocialSdk::KContentTypeParameter, std::string(AdPlacementName(adPlacement))}});
}

void SocialAnalyticsService::LogWallpaperInstalled(int chapter, int levelIndex) {
    Send(AnalyticsEvent::WallpaperInstalled, {{AnalyticsParameter::Chapter, int64_t{chapter}},
                                              {AnalyticsParameter::LevelIndex, int64_t{levelIndex}}});
}

void SocialAnalyticsService::Send(const std::string& name, const AnalyticsParameters& parameters) {
    // Readiness is read anew for each event, so events flow as soon as the property turns true.
    if (!_sdkService.Initialized().Value()) return;
    _sdk.LogAppEvent(name, parameters);
}

}  // namespace analytics
