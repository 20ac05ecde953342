/*
 * Lists the placements an ad can be requested for and the outcomes of a video, with explicitly
 * fixed numbers.
 */
#pragma once

namespace ads {

enum class AdPlacement {
    Editor = 0,
    WinLevelDoubleReward = 1,
    ExtraSpinsForAd = 2,
    DoubleOfflineSpins = 3,
    ExtraCoinsForAd = 4,
    SkipQuestTimer = 5,
    QuestDoubleReward = 6,
};

enum class VideoResult { Finished = 0, Failed = 1, Dismissed = 2 };

}  // namespace ads
