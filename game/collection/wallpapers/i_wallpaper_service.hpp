#pragma once

namespace wallpapers {

// The device's side of wallpapers, in the game and in the live wallpaper alike.
class IWallpaperService {
public:
    virtual ~IWallpaperService() = default;
    // The process runs as the live wallpaper; fixed for the run.
    virtual bool IsWallpaperContext() const = 0;
    virtual bool LiveWallpapersSupported() const = 0;
    // The chapter the live wallpaper shows, as the settings file says now (the last
    // good value while the file cannot be read).
    virtual int LiveWallpaperChapter() = 0;
    virtual void SetLiveWallpaperChapter(int chapter) = 0;
    virtual void StartLiveWallpaperService() = 0;
};

}  // namespace wallpapers
