/*
 * Fans each game event out to two back ends with the same arguments. It checks no readiness
 * itself; the app back end drops events while its SDK is not up.
 */
#include "game/services/analytics/analytics_service.hpp"

#include <string>

#include "engine/platform/log.hpp"

namespace analytics {

AnalyticsService::AnalyticsService(ISocialAnalytics& socialAnalytics, IAppAnalytics& appAnalytics)
    : _socialAnalytics(socialAnalytics), _appAnalytics(appAnalytics) {}

void AnalyticsService::LogLevelStart(int levelNumber) {
    _socialAnalytics.LogLevelStart(levelNumber);
    _appAnalytics.LogLevelStart(levelNumber);
    // Written even when a back end has dropped the event.
    engine::platform::Log::Info("Logging LevelStart Event - LevelNumber: " + std::to_string(levelNumber));
}

void AnalyticsService::LogAWatched(ads::AdPlacement adPlacement) {
    _socialAnalytics.LogAdWatched(adPlacement);
    _appAnalytics.LogAdWatched(adPlacement);
}

// Both arguments are int, so a swapped pair would compile unnoticed; keep chapter first.
void AnalyticsService::LogWallpaperInstalled(int chapter, int levelIndex) {
    _socialAnalytics.LogWallpaperInstalled(chapter, levelIndex);
    _appAnalytics.LogWallpaperInstalled(chapter, levelIndex);
}

}  // namespace analytics
