/*
 * Joins a readiness service and the SDK it reports on behind the three back-end calls, so a caller
 * handles neither of them.
 */
#pragma once
#include "game/services/analytics/i_app_analytics.hpp"
#include "game/services/analytics/i_app_analytics_sdk_service.hpp"
#include "game/services/analytics/i_mobile_analytics_sdk.hpp"

namespace analytics {

// Sends the game's events to the mobile-analytics SDK once it is ready.
class AppAnalyticsService final : public IAppAnalytics {
public:
    AppAnalyticsService(const IAppAnalyticsSdkService& sdkService, IMobileAnalyticsSdk& sdk);

    void LogLevelStart(int64_t levelNumber) override;
    void LogAdWatched(ads::AdPlacement adPlacement) override;
    void LogWallpaperInstalled(int chapter, int levelIndex) override;

private:
    void Send(const std::string& name, const AnalyticsParameters& parameters);

    // Both are held by reference and not owned, so they must outlive this service.
    const IAppAnalyticsSdkService& _sdkService;
    IMobileAnalyticsSdk& _sdk;
};

}  // namespace analytics
