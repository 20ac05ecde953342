#pragma once
#include "game/services/analytics/i_social_analytics.hpp"
#include "game/services/analytics/i_social_sdk.hpp"
#include "game/services/analytics/i_social_sdk_service.hpp"

namespace analytics {

// Sends the game's events to the social SDK as app events once it is ready.
class SocialAnalyticsService final : public ISocialAnalytics {
public:
    SocialAnalyticsService(const ISocialSdkService& sdkService, ISocialSdk& sdk);

    void LogLevelStart(int64_t levelNumber) override;
    void LogAdWatched(ads::AdPlacement adPlacement) override;
    void LogWallpaperInstalled(int chapter, int levelIndex) override;

private:
    void Send(const std::string& name, const AnalyticsParameters& parameters);

    const ISocialSdkService& _sdkService;
    ISocialSdk& _sdk;
};

}  // namespace analytics
