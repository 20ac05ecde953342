/*
 * Creates the fixed set of wallpaper models and makes sure the player owns the welcome one. The
 * constructor fills three containers that refer to the same models, and Initialize relies on the
 * welcome model it added.
 */
#include "game/collection/wallpapers/wallpaper_model_pool.hpp"

#include "game/gameplay/config/level_config.hpp"

namespace wallpapers {

WallpaperModelPool::WallpaperModelPool(int chapterCount,
                                       const engine::rx::IReadOnlyReactiveProperty<int>& highestUnlockedLevel,
                                       album::ICollectionModel& collectionModel, bool liveSupported,
                                       lifetime::IDisposer& disposer) {
    // Only _models owns. The plain pointers in the other two stay good as it grows, because each
    // model is allocated separately.
    auto add = [&](WallpaperItemData data) {
        _models.push_back(
            std::make_unique<WallpaperModel>(data, highestUnlockedLevel, collectionModel, liveSupported, disposer));
        _allModels.push_back(_models.back().get());
        _chapterModels[data.Chapter].push_back(_models.back().get());
    };
    add({0, -1});
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        // Starting at -1 puts the live wallpaper first. With seven levels that is eight models a
        // chapter, so chapter 2 begins at index 9 of _allModels.
        for (int levelIndex = -1; levelIndex < configs::LevelConfig::LevelsPerChapter; ++levelIndex) {
            add({chapter, levelIndex});
        }
    }
}

void WallpaperModelPool::Initialize() {
    auto* welcome = _chapterModels.at(0).front();
    // The check keeps a later start from adding another copy.
    if (!welcome->IsCollected().Value()) welcome->AddWallpaper();
}

}  // namespace wallpapers
