#pragma once
#include "game/services/analytics/i_analytics_service.hpp"
#include "game/services/analytics/i_app_analytics.hpp"
#include "game/services/analytics/i_social_analytics.hpp"

namespace analytics {

// The one entry point for analytics: each event goes to the social back end first,
// then to the mobile-analytics one.
class AnalyticsService final : public IAnalyticsService {
public:
    AnalyticsService(ISocialAnalytics& socialAnalytics, IAppAnalytics& appAnalytics);

    void LogLevelStart(int levelNumber) override;
    void LogAWatched(ads::AdPlacement adPlacement) override;
    void LogWallpaperInstalled(int chapter, int levelIndex) override;

private:
    ISocialAnalytics& _socialAnalytics;
    IAppAnalytics& _appAnalytics;
};

}  // namespace analytics
