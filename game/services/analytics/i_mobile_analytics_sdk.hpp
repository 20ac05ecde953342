#pragma once
// Behind this interface of ours stands an outside SDK; there is a desktop stand-in
// and a recording double for tests. Completions arrive on the main thread.
#include <functional>
#include <string>

#include "game/services/analytics/analytics_values.hpp"

namespace analytics {

// The mobile-analytics SDK, which must check its dependencies before it starts.
class IMobileAnalyticsSdk {
public:
    static constexpr const char* KLevelStartEvent = "LevelStart";
    static constexpr const char* KLevelParameter = "Level";
    static constexpr const char* KViewPromotionEvent = "ViewPromotion";
    static constexpr const char* KLocationIdParameter = "LocationId";

    virtual ~IMobileAnalyticsSdk() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void InitializeApp() = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace analytics
