/*
 * Lets game code report level starts, watched ads and installed wallpapers without knowing which
 * back ends receive them.
 */
#pragma once
#include "game/services/analytics/ad_placement.hpp"

namespace analytics {

// The game's three analytics calls.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogLevelStart(int levelNumber) = 0;
    virtual void LogAWatched(ads::AdPlacement adPlacement) = 0;
    virtual void LogWallpaperInstalled(int chapter, int levelIndex) = 0;
};

}  // namespace analytics
