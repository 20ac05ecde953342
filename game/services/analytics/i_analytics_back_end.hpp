#pragma once
#include <cstdint>

#include "game/services/analytics/ad_placement.hpp"

namespace analytics {

// One analytics back end; it drops events while its SDK is not ready.
class IAnalyticsBackEnd {
public:
    virtual ~IAnalyticsBackEnd() = default;
    virtual void LogLevelStart(int64_t levelNumber) = 0;
    virtual void LogAdWatched(ads::AdPlacement adPlacement) = 0;
    virtual void LogWallpaperInstalled(int chapter, int levelIndex) = 0;
};

}  // namespace analytics
