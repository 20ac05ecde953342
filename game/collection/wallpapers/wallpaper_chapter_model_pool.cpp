/*
 * Builds one reward model per chapter and merges their claimable flags into a single flag. The
 * constructor does this once; afterwards the set of models is fixed and GetModel only looks one
 * up.
 */
#include "game/collection/wallpapers/wallpaper_chapter_model_pool.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/rx/combine_latest.hpp"

namespace wallpapers {

WallpaperChapterModelPool::WallpaperChapterModelPool(int chapterCount,
                                                     const WallpaperChapterModel::Services& services) {
    std::vector<const engine::rx::IReadOnlyReactiveProperty<bool>*> claimable;
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        // Each model has its own heap allocation, so the pointers kept in _models and claimable
        // stay good while _owned grows.
        _owned.push_back(std::make_unique<WallpaperChapterModel>(chapter, services));
        _models.push_back(_owned.back().get());
        claimable.push_back(&_owned.back()->Claimable());
    }
    _anyRewardsClaimable = std::make_unique<engine::rx::ReadOnlyReactiveProperty<bool>>(engine::rx::CombineLatest(
        claimable, [](const std::vector<bool>& values) { return std::ranges::find(values, true) != values.end(); }));
}

IWallpaperChapterModel& WallpaperChapterModelPool::GetModel(int chapterNumber) const {
    // Chapter 3 sits at index 2; 0 and chapterCount + 1 both throw.
    if (chapterNumber < 1 || chapterNumber > static_cast<int>(_models.size())) {
        throw std::out_of_range("no wallpaper chapter " + std::to_string(chapterNumber));
    }
    return *_models[static_cast<size_t>(chapterNumber - 1)];
}

}  // namespace wallpapers
