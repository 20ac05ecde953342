/*
 * Maps an ad placement to fixed text; the literals live for the whole run, so callers may keep the
 * pointer.
 */
#include "game/services/analytics/ad_placement_name.hpp"

namespace analytics {

const char* AdPlacementName(ads::AdPlacement placement) {
    using ads::AdPlacement;
    // Without a default label, a compiler that warns about unhandled enumerators can point at a
    // placement that has no name.
    switch (placement) {
        case AdPlacement::Editor:
            return "Editor";
        case AdPlacement::WinLevelDoubleReward:
            return "WinLevelDoubleReward";
        case AdPlacement::ExtraSpinsForAd:
            return "ExtraSpinsForAd";
        case AdPlacement::DoubleOfflineSpins:
            return "DoubleOfflineSpins";
        case AdPlacement::ExtraCoinsForAd:
            return "ExtraCoinsForAd";
        case AdPlacement::SkipQuestTimer:
            return "SkipQuestTimer";
        case AdPlacement::QuestDoubleReward:
            return "QuestDoubleReward";
    }
    // Reached by a value that matches no case.
    return "Unknown";
}

}  // namespace analytics
