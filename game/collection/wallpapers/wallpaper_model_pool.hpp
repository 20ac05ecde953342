#pragma once
// Every wallpaper of the catalogue: the welcome wallpaper (chapter 0), then for
// each chapter its live wallpaper and its seven levels' wallpapers.
#include <map>
#include <memory>
#include <vector>

#include "engine/di/initializable.hpp"
#include "game/collection/wallpapers/wallpaper_model.hpp"

namespace wallpapers {

class IWallpaperModelPool {
public:
    virtual ~IWallpaperModelPool() = default;
    // The welcome wallpaper first, then chapter by chapter: live, level 0 … level 6.
    virtual const std::vector<IWallpaperModel*>& AllModels() const = 0;
    // Chapter 0 to the last; throws std::out_of_range for another number.
    virtual const std::vector<IWallpaperModel*>& GetChapterModels(int chapter) const = 0;
};

class WallpaperModelPool final : public IWallpaperModelPool, public engine::di::IInitializable {
public:
    WallpaperModelPool(int chapterCount, const engine::rx::IReadOnlyReactiveProperty<int>& highestUnlockedLevel,
                       album::ICollectionModel& collectionModel, bool liveSupported, lifetime::IDisposer& disposer);

    // Collects the welcome wallpaper when it is not yet, so every game owns it from
    // the first start of the game context (and the file is saved then).
    void Initialize() override;

    const std::vector<IWallpaperModel*>& AllModels() const override { return _allModels; }
    const std::vector<IWallpaperModel*>& GetChapterModels(int chapter) const override {
        return _chapterModels.at(chapter);
    }

private:
    std::vector<std::unique_ptr<WallpaperModel>> _models;
    std::vector<IWallpaperModel*> _allModels;
    std::map<int, std::vector<IWallpaperModel*>> _chapterModels;
};

}  // namespace wallpapers
