#pragma once
// The save file's records: one root, `Savegame`, with one plain record per
// feature. Fields are public and declared in the order their JSON keys are written.
// Each record's initialisers are its new-game values; `SavegameFactory::Create`
// sets the rest (version, first start, board).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/time/date_time.hpp"
#include "engine/time/date_time_offset.hpp"

namespace savegame {

struct RowSavegame {
    std::vector<int> Elements;
    friend bool operator==(const RowSavegame&, const RowSavegame&) = default;
};

struct BoardSavegame {
    std::vector<RowSavegame> Rows;
    friend bool operator==(const BoardSavegame&, const BoardSavegame&) = default;
};

struct TutorialSavegame {
    int ConnectTutorial = 1;          // ConnectTutorialType::ConnectHorizontal
    int OrganizeBoosterTutorial = 1;  // TutorialProgressType::Locked, as every tutorial below
    int WallpapersTutorial = 1;
    int UpgradeTutorial = 1;
    int EvolveBoosterTutorial = 1;
    int CombineBoosterTutorial = 1;
    int SwapBoosterTutorial = 1;
    int SlotsTutorial = 1;
    int QuestsTutorial = 1;
    friend bool operator==(const TutorialSavegame&, const TutorialSavegame&) = default;
};

struct ProgressSavegame {
    int Level = 1;
    int HighestUnlockedLevel = 1;
    int TargetProgress = 0;
    friend bool operator==(const ProgressSavegame&, const ProgressSavegame&) = default;
};

struct PurchasedWallpaperSavegame {
    int Chapter = 0;
    int LevelIndex = 0;
    int Amount = 1;
    friend bool operator==(const PurchasedWallpaperSavegame&, const PurchasedWallpaperSavegame&) = default;
};

struct CollectionSavegame {
    int HighestDiscoveredElementTier = 0;
    std::vector<int> ClaimedAlbumTiers;
    std::vector<PurchasedWallpaperSavegame> CollectedWallpapers;
    std::vector<int> ClaimedWallpaperChapters;
    friend bool operator==(const CollectionSavegame&, const CollectionSavegame&) = default;
};

struct LevelStatisticsSavegame {
    int Level = 0;
    float MinutesToComplete = 0;
    friend bool operator==(const LevelStatisticsSavegame&, const LevelStatisticsSavegame&) = default;
};

struct StatisticsSavegame {
    int LongestConnect = 0;
    std::vector<LevelStatisticsSavegame> Levels;

    // The entry of `level`, appended with 0 minutes when there is none yet.
    LevelStatisticsSavegame& GetLevelStatistics(int level);
    friend bool operator==(const StatisticsSavegame&, const StatisticsSavegame&) = default;
};

struct UpgradeSavegame {
    int MinimumElementLevel = 1;
    int TargetProgress = 0;
    friend bool operator==(const UpgradeSavegame&, const UpgradeSavegame&) = default;
};

struct ResourcesSavegame {
    uint32_t Coins = 0;
    friend bool operator==(const ResourcesSavegame&, const ResourcesSavegame&) = default;
};

struct BoosterSavegame {
    int Type = 0;
    int Amount = 0;
    friend bool operator==(const BoosterSavegame&, const BoosterSavegame&) = default;
};

struct InventorySavegame {
    std::vector<BoosterSavegame> Boosters;
    friend bool operator==(const InventorySavegame&, const InventorySavegame&) = default;
};

struct AdsSavegame {
    engine::time::DateTimeOffset SpinsPackageLastRewardedDateTime = engine::time::DateTimeOffset::MinValue();
    int SpinsPackageAdsWatched = 0;
    engine::time::DateTimeOffset CoinPackageLastRewardedDateTime = engine::time::DateTimeOffset::MinValue();
    int CoinPackageAdsWatched = 0;
    friend bool operator==(const AdsSavegame&, const AdsSavegame&) = default;
};

struct SlotsSavegame {
    uint32_t Spins = 10;
    uint32_t UsedSpins = 0;
    std::vector<int> SlotColumnPositions{0, 0, 0};
    int64_t OfflineSpins = 0;
    // Set by the factory: the minimum taken as local time, converted to UTC.
    engine::time::DateTime SpinTimerStartTime = engine::time::DateTime::MinValue(engine::time::DateTimeKind::Utc);
    friend bool operator==(const SlotsSavegame&, const SlotsSavegame&) = default;
};

struct QuestDataSavegame {
    int Id = 0;
    int Progress = 0;
    engine::time::DateTimeOffset ClaimedDateTime = engine::time::DateTimeOffset::MinValue();
    friend bool operator==(const QuestDataSavegame&, const QuestDataSavegame&) = default;
};

struct QuestsSavegame {
    std::vector<QuestDataSavegame> ActiveQuests;
    friend bool operator==(const QuestsSavegame&, const QuestsSavegame&) = default;
};

struct RateUsSavegame {
    engine::time::DateTime RateUsLastShown = engine::time::DateTime::MinValue();
    friend bool operator==(const RateUsSavegame&, const RateUsSavegame&) = default;
};

struct Savegame {
    int Version = 0;
    engine::time::DateTime AppFirstStartedDateTime = engine::time::DateTime::MinValue();
    std::optional<BoardSavegame> Board;  // absent (null) until the factory or the file provides one
    TutorialSavegame Tutorial;
    ProgressSavegame Progress;
    CollectionSavegame Collection;
    StatisticsSavegame Statistics;
    UpgradeSavegame Upgrades;
    ResourcesSavegame Resources;
    InventorySavegame Inventory;
    AdsSavegame Ads;
    SlotsSavegame Slots;
    QuestsSavegame _quests;
    RateUsSavegame RateUs;
    friend bool operator==(const Savegame&, const Savegame&) = default;
};

}  // namespace savegame
