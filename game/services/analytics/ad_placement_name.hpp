#pragma once
#include "game/services/analytics/ad_placement.hpp"

namespace analytics {

// The placement's name as analytics reports it ("WinLevelDoubleReward").
const char* AdPlacementName(ads::AdPlacement placement);

}  // namespace analytics
