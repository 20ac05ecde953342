/*
 * Exposes the album's progress as read-only reactive values, so screens observe it and change it
 * only through the methods. Some getters hand out the persistence record's own properties and
 * collections, others return values derived from them, and the active tab and duplicate count are
 * held here. The unlock flags follow their sources by themselves, but the duplicate count is
 * updated by hand. Initialize has to run once after construction, or neither unlock is armed.
 */
#pragma once
// The album's state over the save file's Collection record. From its initialise
// hook it also unlocks the wallpapers tutorial when the unlock level is first
// started, and the Collection tab (tier 1) when the upgrade feature unlocks, so the
// game context arms both as it starts. Lives in the game context.
#include "engine/di/initializable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_collection_persistence.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/core/i_collection_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace album {

class CollectionModel final : public ICollectionModel, public engine::di::IInitializable {
public:
    CollectionModel(persistence::ICollectionPersistence& persistence, savegame::ISavegameService& savegameService,
                    const engine::rx::IReadOnlyReactiveProperty<int>& currentLevel,
                    const engine::rx::Observable<engine::rx::Unit>& startLevel, int unlockWallpapersLevel,
                    tutorial::ITutorialModel& tutorial, lifetime::IDisposer& disposer);
    // The armed callbacks capture `this`, so a copy would leave them working on the original
    // object.
    CollectionModel(const CollectionModel&) = delete;
    CollectionModel& operator=(const CollectionModel&) = delete;

    void Initialize() override;

    const engine::rx::IReadOnlyReactiveProperty<int>& NextElementLevelToDiscover() const override {
        return _nextElementLevelToDiscover;
    }
    // This is the record's own property, so a change made to the record elsewhere shows here too.
    const engine::rx::IReadOnlyReactiveProperty<int>& HighestDiscoveredTier() const override {
        return _persistence.HighestDiscoveredTier();
    }
    const engine::rx::ReactiveCollection<savegame::PurchasedWallpaperSavegame>& CollectedWallpapers()
        const override {
        return _persistence.CollectedWallpapers();
    }
    const engine::rx::IReadOnlyReactiveProperty<AlbumTab>& ActiveTab() const override { return _activeTab; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& CollectionTabUnlocked() const override {
        return _collectionTabUnlocked;
    }
    const engine::rx::IReadOnlyReactiveProperty<bool>& WallpapersTabUnlocked() const override {
        return _wallpapersTabUnlocked;
    }
    const engine::rx::IReadOnlyReactiveProperty<bool>& AlbumUnlocked() const override { return _albumUnlocked; }
    const engine::rx::ReactiveCollection<int>& ClaimedAlbumTiers() const override {
        return _persistence.ClaimedAlbumTiers();
    }
    const engine::rx::IReadOnlyReactiveProperty<int>& DuplicateWallpapers() const override {
        return _duplicateWallpapers;
    }
    bool IsElementTierDiscovered(int elementValue) const override;
    void UpdateHighestDiscoveredTier() override;
    void AddWallpaper(int chapter, int levelIndex) override;
    bool IsWallpaperCollected(int chapter, int levelIndex) const override;
    // Only records the choice for observers of ActiveTab; it doesn't check that the tab is
    // unlocked.
    void SwitchTab(AlbumTab tab) override { _activeTab.SetValue(tab); }
    void ClaimAlbumTier(int albumTier) override;
    void RemoveDuplicates(int duplicatesToRemove) override;

private:
    int CountDuplicates() const;
    int IndexOfWallpaper(int chapter, int levelIndex) const;

    // Each returns without subscribing if its tutorial has already left the Locked state, so in
    // later runs there is nothing to wait for.
    void ArmWallpapersUnlock();
    void ArmCollectionTabUnlock();

    // The reference members are not owned and must outlive this model, as its getters and
    // callbacks use them throughout its life.
    persistence::ICollectionPersistence& _persistence;
    savegame::ISavegameService& _savegameService;
    const engine::rx::IReadOnlyReactiveProperty<int>& _currentLevel;
    // Held by value, unlike its neighbours, so the constructor's argument need not stay alive for
    // Initialize to subscribe.
    engine::rx::Observable<engine::rx::Unit> _startLevel;
    int _unlockWallpapersLevel;
    tutorial::ITutorialModel& _tutorial;
    lifetime::IDisposer& _disposer;
    // Not part of the saved record, so every new model starts on Wallpapers.
    engine::rx::ReactiveProperty<AlbumTab> _activeTab{AlbumTab::Wallpapers};
    // Must equal the sum of amounts above one in the collected wallpapers. AddWallpaper and
    // RemoveDuplicates keep it so; changing the entries by another route would leave it stale.
    engine::rx::ReactiveProperty<int> _duplicateWallpapers;
    // Declared before _albumUnlocked on purpose: members are initialised in declaration order, and
    // that one combines this flag with the next. Moving it above them would make it read
    // unconstructed properties.
    engine::rx::ReadOnlyReactiveProperty<bool> _collectionTabUnlocked;
    engine::rx::ReadOnlyReactiveProperty<bool> _wallpapersTabUnlocked;
    engine::rx::ReadOnlyReactiveProperty<bool> _albumUnlocked;
    engine::rx::ReadOnlyReactiveProperty<int> _nextElementLevelToDiscover;
};

}  // namespace album
