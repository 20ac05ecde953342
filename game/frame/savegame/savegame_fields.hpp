/*
 * Pairs the records' JSON keys with their fields through overloads of VisitFields, one per record
 * type. The compiler picks the overload from the record's exact type, and the visitor gets a
 * reference to the field, const when the record is const, so the same function serves writing and
 * reading. Nested records are not walked here: the visitor receives the field and calls
 * VisitFields on it itself.
 */
#pragma once
// The one list of each record's JSON keys, in file order. The writer and the reader
// walk the same list, so a key can never be written under one name and read under
// another. `visit(key, field)` is called per field; enumeration fields also pass the
// range of their values.
#include <concepts>
#include <type_traits>

#include "game/frame/savegame/savegame.hpp"

namespace savegame {

// The closed range of an enumeration stored as an int.
struct EnumRange {
    int min;
    int max;
};

// Both ends count as valid, so 0 and 3 pass and 4 is refused on reading. A new enumerator needs a
// higher max, or saves that hold it no longer load.
inline constexpr EnumRange KConnectTutorialTypes{0, 3};   // Finished .. ConnectDiagonal
inline constexpr EnumRange KTutorialProgressTypes{0, 3};  // Finished .. InProgress
inline constexpr EnumRange KBoosterTypes{0, 3};           // Organize .. Combine

// Accepts T and const T but nothing convertible or derived. Without this constraint every
// VisitFields overload would match every record and the calls would be ambiguous.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The visitor is taken by non-const reference, so a temporary lambda does not bind; callers name
// theirs first.
template <RecordOf<RowSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("Elements", r.Elements);
}

template <RecordOf<BoardSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    // The rows are records of their own, so a list of them is stored as objects that hold
    // "Elements", not as bare arrays.
    visit("Rows", r.Rows);
}

template <RecordOf<TutorialSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    // The third argument reaches the reader's range check; the writer takes it and drops it. This
    // field has its own enumeration, while the other tutorials share one.
    visit("ConnectTutorial", r.ConnectTutorial, KConnectTutorialTypes);
    visit("OrganizeBoosterTutorial", r.OrganizeBoosterTutorial, KTutorialProgressTypes);
    visit("WallpapersTutorial", r.WallpapersTutorial, KTutorialProgressTypes);
    visit("UpgradeTutorial", r.UpgradeTutorial, KTutorialProgressTypes);
    visit("EvolveBoosterTutorial", r.EvolveBoosterTutorial, KTutorialProgressTypes);
    visit("CombineBoosterTutorial", r.CombineBoosterTutorial, KTutorialProgressTypes);
    visit("SwapBoosterTutorial", r.SwapBoosterTutorial, KTutorialProgressTypes);
    visit("SlotsTutorial", r.SlotsTutorial, KTutorialProgressTypes);
    visit("QuestsTutorial", r.QuestsTutorial, KTutorialProgressTypes);
}

template <RecordOf<ProgressSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("Level", r.Level);
    visit("HighestUnlockedLevel", r.HighestUnlockedLevel);
    visit("TargetProgress", r.TargetProgress);
}

template <RecordOf<PurchasedWallpaperSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("Chapter", r.Chapter);
    visit("LevelIndex", r.LevelIndex);
    visit("Amount", r.Amount);
}

template <RecordOf<CollectionSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("HighestDiscoveredElementTier", r.HighestDiscoveredElementTier);
    visit("ClaimedAlbumTiers", r.ClaimedAlbumTiers);
    visit("CollectedWallpapers", r.CollectedWallpapers);
    visit("ClaimedWallpaperChapters", r.ClaimedWallpaperChapters);
}

template <RecordOf<LevelStatisticsSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("Level", r.Level);
    visit("MinutesToComplete", r.MinutesToComplete);
}

template <RecordOf<StatisticsSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("LongestConnect", r.LongestConnect);
    visit("Levels", r.Levels);
}

template <RecordOf<UpgradeSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("MinimumElementLevel", r.MinimumElementLevel);
    visit("TargetProgress", r.TargetProgress);
}

template <RecordOf<ResourcesSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("Coins", r.Coins);
}

template <RecordOf<BoosterSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    // An amount has no range here, so on reading it is checked only against its integer type.
    visit("Type", r.Type, KBoosterTypes);
    visit("Amount", r.Amount);
}

template <RecordOf<InventorySavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("Boosters", r.Boosters);
}

template <RecordOf<AdsSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("SpinsPackageLastRewardedDateTime", r.SpinsPackageLastRewardedDateTime);
    visit("SpinsPackageAdsWatched", r.SpinsPackageAdsWatched);
    visit("CoinPackageLastRewardedDateTime", r.CoinPackageLastRewardedDateTime);
    visit("CoinPackageAdsWatched", r.CoinPackageAdsWatched);
}

template <RecordOf<SlotsSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("Spins", r.Spins);
    visit("UsedSpins", r.UsedSpins);
    visit("SlotColumnPositions", r.SlotColumnPositions);
    // The migrator writes this key and the next by literal name into version 2 documents, so a
    // rename has to be made there too.
    visit("OfflineSpins", r.OfflineSpins);
    visit("SpinTimerStartTime", r.SpinTimerStartTime);
}

template <RecordOf<QuestDataSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("Id", r.Id);
    visit("Progress", r.Progress);
    visit("ClaimedDateTime", r.ClaimedDateTime);
}

template <RecordOf<QuestsSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("ActiveQuests", r.ActiveQuests);
}

template <RecordOf<RateUsSavegame> R, class V>
void VisitFields(R& r, V& visit) {
    visit("RateUsLastShown", r.RateUsLastShown);
}

template <RecordOf<Savegame> R, class V>
void VisitFields(R& r, V& visit) {
    // The migrator looks this key up by its literal name before any record is read; under another
    // name a written file would fail to migrate.
    visit("Version", r.Version);
    visit("AppFirstStartedDateTime", r.AppFirstStartedDateTime);
    visit("Board", r.Board);
    visit("Tutorial", r.Tutorial);
    visit("Progress", r.Progress);
    visit("Collection", r.Collection);
    visit("Statistics", r.Statistics);
    visit("Upgrades", r.Upgrades);
    visit("Resources", r.Resources);
    visit("Inventory", r.Inventory);
    visit("Ads", r.Ads);
    visit("Slots", r.Slots);
    // The leading underscore is part of the stored key. Dropping it would turn the quests of
    // existing files into an unknown key, and they would load with their new-game value.
    visit("_quests", r._quests);
    visit("RateUs", r.RateUs);
}

}  // namespace savegame
