/*
 * Derives one wallpaper's state from the highest unlocked level and the player's collection.
 * _isUnlocked follows the level, _isCollected is asked again when the collection's count changes,
 * and _state combines both. AddWallpaper only writes to the collection; the new state comes back
 * through that subscription.
 */
#include "game/collection/wallpapers/wallpaper_model.hpp"

#include "engine/rx/combine_latest.hpp"
#include "game/gameplay/config/level_config.hpp"

namespace wallpapers {

namespace {

// Levels before a level wallpaper's own: index i of chapter c is won as level
// 7 (c - 1) + i + 1, and winning it makes the highest unlocked level one more.
constexpr int KLevelWallpaperOffset = 5;

}  // namespace

// With seven levels per chapter, chapter 2 index 3 gives 14 + 3 - 5 = 12: its level is 11, and
// winning that raises the highest unlocked level to 12. Chapter 1's live wallpaper gives 8, the
// welcome one 1. The offset 5 is 7 - 2, so it has to change if the chapter length does.
int WallpaperModel::UnlockLevelOf(const WallpaperItemData& data) {
    constexpr int levelsPerChapter = configs::LevelConfig::LevelsPerChapter;
    if (data.IsLiveWallpaper()) return levelsPerChapter * data.Chapter + 1;
    return levelsPerChapter * data.Chapter + data.LevelIndex - KLevelWallpaperOffset;
}

WallpaperModel::WallpaperModel(WallpaperItemData data,
                               const engine::rx::IReadOnlyReactiveProperty<int>& highestUnlockedLevel,
                               album::ICollectionModel& collectionModel, bool liveSupported,
                               lifetime::IDisposer& disposer)
    : _data(data),
      _collectionModel(collectionModel),
      _liveSupported(liveSupported),
      _isUnlocked(engine::rx::Select(highestUnlockedLevel,
                                     [unlockLevel = UnlockLevelOf(data)](int level) { return level >= unlockLevel; })),
      _isCollected(collectionModel.IsWallpaperCollected(data.Chapter, data.LevelIndex)),
      _state(engine::rx::CombineLatest(_isUnlocked, _isCollected, [](bool unlocked, bool collected) {
          // Collected wins over locked, so a copy received before the unlock level still shows as
          // collected.
          if (collected) return WallpaperState::Collected;
          return unlocked ? WallpaperState::Unlocked : WallpaperState::Locked;
      })) {
    // The callback uses this model's members, so the model has to live until the disposer ends the
    // subscription.
    disposer.Add(_collectionModel.CollectedWallpapers().ObserveCountChanged().Subscribe([this](int) {
        _isCollected.SetValue(_collectionModel.IsWallpaperCollected(_data.Chapter, _data.LevelIndex));
    }));
}

int WallpaperModel::Amount() const {
    int amount = 0;
    for (const auto& entry : _collectionModel.CollectedWallpapers()) {
        if (entry.Chapter == _data.Chapter && entry.LevelIndex == _data.LevelIndex) amount += entry.Amount;
    }
    return amount;
}

void WallpaperModel::AddWallpaper() { _collectionModel.AddWallpaper(_data.Chapter, _data.LevelIndex); }

}  // namespace wallpapers
