/*
 * Holds the album's state as reactive members, filled from a savegame record on construction.
 * Callers receive mutable references and change the values in place; there is no separate save
 * call here.
 */
#pragma once
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_collection_persistence.hpp"

namespace persistence {

class CollectionPersistence final : public ICollectionPersistence {
public:
    // `savegame` is the shared record and must outlive the adapter.
    CollectionPersistence(savegame::CollectionSavegame& savegame, lifetime::IDisposer& disposer);

    // Returned by reference so that changes and subscriptions reach the very member that is linked
    // to the record; a copy would not have that link.
    engine::rx::ReactiveProperty<int>& HighestDiscoveredTier() override { return _highestDiscoveredTier; }
    engine::rx::ReactiveCollection<int>& ClaimedAlbumTiers() override { return _claimedAlbumTiers; }
    engine::rx::ReactiveCollection<savegame::PurchasedWallpaperSavegame>& CollectedWallpapers() override {
        return _collectedWallpapers;
    }
    engine::rx::ReactiveCollection<int>& ClaimedWallpaperChapters() override { return _claimedWallpaperChapters; }

private:
    engine::rx::ReactiveProperty<int> _highestDiscoveredTier;
    engine::rx::ReactiveCollection<int> _claimedAlbumTiers;
    engine::rx::ReactiveCollection<savegame::PurchasedWallpaperSavegame> _collectedWallpapers;
    engine::rx::ReactiveCollection<int> _claimedWallpaperChapters;
};

}  // namespace persistence
