#pragma once
#include "game/services/analytics/i_analytics_service.hpp"

namespace test_support {

// Takes every event and keeps none.
class SilentAnalytics final : public analytics::IAnalyticsService {
public:
    void LogLevelStart(int) override {}
    void LogAWatched(ads::AdPlacement) override {}
    void LogWallpaperInstalled(int, int) override {}
};

}  // namespace test_support
