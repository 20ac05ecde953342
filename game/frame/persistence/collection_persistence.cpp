/*
 * Loads four reactive values from the savegame record and ties each one back to the field it came
 * from. The initialisers take over the stored state first; WriteBack then pairs each value with
 * its field under the given disposer.
 */
#include "game/frame/persistence/collection_persistence.hpp"

#include "game/frame/persistence/write_back.hpp"

namespace persistence {

CollectionPersistence::CollectionPersistence(savegame::CollectionSavegame& savegame, lifetime::IDisposer& disposer)
    : _highestDiscoveredTier(savegame.HighestDiscoveredElementTier),
      _claimedAlbumTiers(savegame.ClaimedAlbumTiers),
      _collectedWallpapers(savegame.CollectedWallpapers),
      _claimedWallpaperChapters(savegame.ClaimedWallpaperChapters) {
    // By now each value already matches its field, so making the link cannot replace saved data
    // with defaults.
    WriteBack(_highestDiscoveredTier, savegame.HighestDiscoveredElementTier, disposer);
    WriteBack(_claimedAlbumTiers, savegame.ClaimedAlbumTiers, disposer);
    WriteBack(_collectedWallpapers, savegame.CollectedWallpapers, disposer);
    WriteBack(_claimedWallpaperChapters, savegame.ClaimedWallpaperChapters, disposer);
}

}  // namespace persistence
