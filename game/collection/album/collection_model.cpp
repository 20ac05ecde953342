/*
 * Keeps the album's progress by reading and writing the persistence record directly and deriving
 * the unlock flags, the next element level and the duplicate count from it. Initialize arms two
 * one-shot subscriptions that move the player's unlocks on; each drops itself after firing, and
 * the disposer holds both. Wallpapers are stored as one entry per chapter and level index with an
 * amount, and whatever exceeds one is a duplicate. Adding a wallpaper and claiming a tier request
 * a save at once, while the other changes here do not.
 */
#include "game/collection/album/collection_model.hpp"

#include <memory>
#include <utility>

#include "engine/rx/combine_latest.hpp"

namespace album {

namespace {

constexpr int KElementsPerTier = 5;

// Tiers count from 1, as do element values: 1 to 5 give tier 1, and 6 gives (6 - 1) / 5 + 1 = 2.
int TierOf(int elementValue) { return (elementValue - 1) / KElementsPerTier + 1; }

}  // namespace

using tutorial::TutorialProgressType;

CollectionModel::CollectionModel(persistence::ICollectionPersistence& persistence,
                                 savegame::ISavegameService& savegameService,
                                 const engine::rx::IReadOnlyReactiveProperty<int>& currentLevel,
                                 const engine::rx::Observable<engine::rx::Unit>& startLevel, int unlockWallpapersLevel,
                                 tutorial::ITutorialModel& tutorial, lifetime::IDisposer& disposer)
    : _persistence(persistence),
      _savegameService(savegameService),
      _currentLevel(currentLevel),
      _startLevel(startLevel),
      _unlockWallpapersLevel(unlockWallpapersLevel),
      _tutorial(tutorial),
      _disposer(disposer),
      _collectionTabUnlocked(engine::rx::Select(persistence.HighestDiscoveredTier(), [](int tier) { return tier > 0; })),
      _wallpapersTabUnlocked(engine::rx::Select(
          tutorial.WallpapersTutorial(), [](TutorialProgressType state) { return state != TutorialProgressType::Locked; })),
      _albumUnlocked(engine::rx::CombineLatest(_collectionTabUnlocked, _wallpapersTabUnlocked,
                                               [](bool collection, bool wallpapers) { return collection || wallpapers; })),
      _nextElementLevelToDiscover(engine::rx::Select(persistence.HighestDiscoveredTier(), [](int tier) {
          // The last value of the tier after the highest discovered one: 5 while the tier is 0, 15
          // when it is 2.
          return KElementsPerTier * tier + KElementsPerTier;
      })) {
    // The amounts already in the record are counted here, so the record must be filled before this
    // model is constructed.
    _duplicateWallpapers.SetValue(CountDuplicates());
}

void CollectionModel::Initialize() {
    ArmWallpapersUnlock();
    ArmCollectionTabUnlock();
}

void CollectionModel::ArmWallpapersUnlock() {
    // A tutorial that is already in progress or finished needs no subscription, and arming one
    // could set it back to InProgress.
    if (_tutorial.WallpapersTutorial().Value() != TutorialProgressType::Locked) return;
    auto unlock = std::make_shared<engine::rx::SerialDisposable>();
    // The callback is kept by the subscription that `unlock` holds, so capturing `unlock` strongly
    // would form a cycle and keep both alive. The disposer's reference is the one that keeps it.
    std::weak_ptr<engine::rx::SerialDisposable> weak = unlock;
    unlock->Set(_startLevel.Subscribe([this, weak](engine::rx::Unit) {
        // Only a start of exactly the unlock level counts; on other levels the subscription stays
        // armed.
        if (_currentLevel.Value() != _unlockWallpapersLevel) return;
        _tutorial.WallpapersTutorial().SetValue(TutorialProgressType::InProgress);
        if (auto self = weak.lock()) self->Dispose();
    }));
    _disposer.Add(unlock);
}

void CollectionModel::ArmCollectionTabUnlock() {
    if (_tutorial.UpgradeTutorial().Value() != TutorialProgressType::Locked) return;
    auto unlock = std::make_shared<engine::rx::SerialDisposable>();
    // Shared rather than captured by value, so that copies of the callback see the same flag and
    // its body can change it.
    auto first = std::make_shared<bool>(true);
    std::weak_ptr<engine::rx::SerialDisposable> weak = unlock;
    unlock->Set(_tutorial.UpgradeTutorial().Subscribe([this, weak, first](TutorialProgressType) {
        // Subscribing delivers the present Locked state at once. Without this skip the Collection
        // tab would unlock as soon as it was armed.
        if (std::exchange(*first, false)) return;  // the current value, replayed
        // Raises the tier only from 0, so a player who has already discovered more keeps that
        // progress.
        if (_persistence.HighestDiscoveredTier().Value() == 0) _persistence.HighestDiscoveredTier().SetValue(1);
        if (auto self = weak.lock()) self->Dispose();
    }));
    _disposer.Add(unlock);
}

// With the highest tier at 0 nothing is discovered, since the lowest element value already belongs
// to tier 1.
bool CollectionModel::IsElementTierDiscovered(int elementValue) const {
    return TierOf(elementValue) <= _persistence.HighestDiscoveredTier().Value();
}

void CollectionModel::UpdateHighestDiscoveredTier() {
    auto& tier = _persistence.HighestDiscoveredTier();
    tier.SetValue(tier.Value() + 1);
}

// Chapter and level index together identify an entry. Returns -1 when there is none, which
// AddWallpaper and IsWallpaperCollected both rely on.
int CollectionModel::IndexOfWallpaper(int chapter, int levelIndex) const {
    const auto& entries = _persistence.CollectedWallpapers();
    for (int i = 0; i < entries.Count(); ++i) {
        if (entries[i].Chapter == chapter && entries[i].LevelIndex == levelIndex) return i;
    }
    return -1;
}

void CollectionModel::AddWallpaper(int chapter, int levelIndex) {
    auto& entries = _persistence.CollectedWallpapers();
    const int index = IndexOfWallpaper(chapter, levelIndex);
    if (index >= 0) {
        // Edits a copy and puts it back with Replace, so the collection can report the change to
        // its observers; an edit in place would go unnoticed.
        auto entry = entries[index];
        ++entry.Amount;
        entries.Replace(index, entry);
        // An entry that already exists holds at least one, so each further copy is one more
        // duplicate: going from 1 to 2 adds one. A first copy leaves the count alone.
        _duplicateWallpapers.SetValue(_duplicateWallpapers.Value() + 1);
    } else {
        entries.Add({chapter, levelIndex, 1});
    }
    _savegameService.Save(false);
}

bool CollectionModel::IsWallpaperCollected(int chapter, int levelIndex) const {
    return IndexOfWallpaper(chapter, levelIndex) >= 0;
}

void CollectionModel::ClaimAlbumTier(int albumTier) {
    _persistence.ClaimedAlbumTiers().Add(albumTier);
    _savegameService.Save(false);
}

// Takes one copy at a time from the entry with the largest amount, which evens the amounts out and
// never takes the last copy. On a tie the earlier entry gives. Removing 3 from amounts 4 and 2
// goes 3 and 2, 2 and 2, then 1 and 2. Asking for more than there are removes what it can and
// stops.
void CollectionModel::RemoveDuplicates(int duplicatesToRemove) {
    auto& entries = _persistence.CollectedWallpapers();
    for (int removed = 0; removed < duplicatesToRemove; ++removed) {
        int richest = -1;
        for (int i = 0; i < entries.Count(); ++i) {
            if (entries[i].Amount > 1 && (richest < 0 || entries[i].Amount > entries[richest].Amount)) richest = i;
        }
        if (richest < 0) break;  // no duplicates left to take
        auto entry = entries[richest];
        --entry.Amount;
        entries.Replace(richest, entry);
    }
    // Published once after the loop, so observers see the final count and not every step down.
    _duplicateWallpapers.SetValue(CountDuplicates());
}

int CollectionModel::CountDuplicates() const {
    int duplicates = 0;
    // An amount of 3 counts as 2 duplicates; 1 or less counts as none.
    for (const auto& entry : _persistence.CollectedWallpapers()) duplicates += entry.Amount > 1 ? entry.Amount - 1 : 0;
    return duplicates;
}

}  // namespace album
