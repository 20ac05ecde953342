#pragma once
// The album's state: the element tiers discovered on the board and their paid
// rewards, the wallpapers collected with their copies, the active tab and which
// tabs are unlocked. Read by the board's discovery popup and every album feature.
#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/core/album_tab.hpp"

namespace album {

class ICollectionModel {
public:
    virtual ~ICollectionModel() = default;
    // The element level whose creation discovers the next tier (5 at the start).
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& NextElementLevelToDiscover() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& HighestDiscoveredTier() const = 0;
    virtual const engine::rx::ReactiveCollection<savegame::PurchasedWallpaperSavegame>& CollectedWallpapers()
        const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<AlbumTab>& ActiveTab() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& CollectionTabUnlocked() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& WallpapersTabUnlocked() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& AlbumUnlocked() const = 0;
    virtual const engine::rx::ReactiveCollection<int>& ClaimedAlbumTiers() const = 0;
    // Copies beyond the first, over all collected wallpapers.
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& DuplicateWallpapers() const = 0;
    virtual bool IsElementTierDiscovered(int elementValue) const = 0;
    // One tier more; the record changes, the file is written with the next save.
    virtual void UpdateHighestDiscoveredTier() = 0;
    // One copy more, and the file is saved.
    virtual void AddWallpaper(int chapter, int levelIndex) = 0;
    virtual bool IsWallpaperCollected(int chapter, int levelIndex) const = 0;
    virtual void SwitchTab(AlbumTab tab) = 0;
    // Records a tier's reward as paid, and saves.
    virtual void ClaimAlbumTier(int albumTier) = 0;
    // Takes copies from the wallpapers with the most, never more than there are
    // duplicates; the caller saves.
    virtual void RemoveDuplicates(int duplicatesToRemove) = 0;
};

}  // namespace album
