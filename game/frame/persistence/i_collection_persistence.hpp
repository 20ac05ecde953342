#pragma once
#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/savegame/savegame.hpp"

namespace persistence {

// The album's `Collection` record as observable values that callers change in
// place; every change is in the record at once and reaches the file with the next save.
class ICollectionPersistence {
public:
    virtual ~ICollectionPersistence() = default;
    virtual engine::rx::ReactiveProperty<int>& HighestDiscoveredTier() = 0;
    virtual engine::rx::ReactiveCollection<int>& ClaimedAlbumTiers() = 0;
    virtual engine::rx::ReactiveCollection<savegame::PurchasedWallpaperSavegame>& CollectedWallpapers() = 0;
    virtual engine::rx::ReactiveCollection<int>& ClaimedWallpaperChapters() = 0;
};

}  // namespace persistence
