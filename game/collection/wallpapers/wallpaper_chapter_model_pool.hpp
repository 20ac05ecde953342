#pragma once
// The completion reward of every chapter, 1 to the last (the welcome wallpaper
// has none), and whether any of them can be claimed now.
#include <memory>
#include <vector>

#include "game/collection/wallpapers/wallpaper_chapter_model.hpp"

namespace wallpapers {

class IWallpaperChapterModelPool {
public:
    virtual ~IWallpaperChapterModelPool() = default;
    virtual const std::vector<IWallpaperChapterModel*>& Models() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& AnyRewardsClaimable() const = 0;
    // Chapter 1 to the last; throws std::out_of_range for another number.
    virtual IWallpaperChapterModel& GetModel(int chapterNumber) const = 0;
};

class WallpaperChapterModelPool final : public IWallpaperChapterModelPool {
public:
    WallpaperChapterModelPool(int chapterCount, const WallpaperChapterModel::Services& services);

    const std::vector<IWallpaperChapterModel*>& Models() const override { return _models; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& AnyRewardsClaimable() const override {
        return *_anyRewardsClaimable;
    }
    IWallpaperChapterModel& GetModel(int chapterNumber) const override;

private:
    std::vector<std::unique_ptr<WallpaperChapterModel>> _owned;
    std::vector<IWallpaperChapterModel*> _models;
    std::unique_ptr<engine::rx::ReadOnlyReactiveProperty<bool>> _anyRewardsClaimable;
};

}  // namespace wallpapers
