#pragma once

namespace ads {

// Where in the game an ad is shown. It sits beside analytics, which reports every
// placement by name, so the ad services can build on analytics and not the reverse.
enum class AdPlacement {
    Editor = 0,
    WinLevelDoubleReward = 1,
    ExtraSpinsForAd = 2,
    DoubleOfflineSpins = 3,
    ExtraCoinsForAd = 4,
    SkipQuestTimer = 5,
    QuestDoubleReward = 6,
};

}  // namespace ads
