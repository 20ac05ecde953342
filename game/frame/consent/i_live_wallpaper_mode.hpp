#pragma once

namespace consent {

// Whether the program runs as the phone's live wallpaper (started without an
// activity; on the desktop, with --live-wallpaper) rather than as the game.
class ILiveWallpaperMode {
public:
    virtual ~ILiveWallpaperMode() = default;
    virtual bool IsLiveWallpaperMode() const = 0;
};

// The mode as the program was started.
class LiveWallpaperMode final : public ILiveWallpaperMode {
public:
    explicit LiveWallpaperMode(bool liveWallpaper) : _liveWallpaper(liveWallpaper) {}
    bool IsLiveWallpaperMode() const override { return _liveWallpaper; }

private:
    bool _liveWallpaper;
};

}  // namespace consent
