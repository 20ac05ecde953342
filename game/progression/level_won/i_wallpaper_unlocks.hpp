#pragma once
#include <string>

#include "engine/gfx/sprite.hpp"

namespace level_won {

// What the level-won panel shows of the wallpapers a won level unlocks, and the way
// to them in the album. Levels count from 1, chapters from 1.
class IWallpaperUnlocks {
public:
    virtual ~IWallpaperUnlocks() = default;
    // False while the game has no album to collect wallpapers in: nothing is announced.
    virtual bool AlbumAvailable() const = 0;
    virtual std::string SimpleWallpaperName(int level) const = 0;
    virtual engine::gfx::Sprite SimpleWallpaperPreview(int level) const = 0;
    virtual std::string LiveWallpaperName(int chapter) const = 0;
    virtual engine::gfx::Sprite LiveWallpaperPreview(int chapter) const = 0;
    // Selects the album's wallpapers tab, shown when the album scene loads next.
    virtual void SelectWallpapersTab() = 0;
};

}  // namespace level_won
