#pragma once

namespace wallpapers {

// A wallpaper's key: Chapter 0 is the welcome wallpaper, 1 and up the chapters;
// LevelIndex -1 is a chapter's live wallpaper, 0 to 6 its levels' wallpapers. The
// welcome wallpaper's key is (0, -1), so it counts as a live wallpaper.
struct WallpaperItemData {
    int Chapter = 0;
    int LevelIndex = -1;

    bool IsLiveWallpaper() const { return LevelIndex == -1; }
    friend bool operator==(const WallpaperItemData&, const WallpaperItemData&) = default;
};

}  // namespace wallpapers
