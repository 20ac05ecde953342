#pragma once
#include <functional>
#include <string>

#include "engine/gfx/sprite.hpp"

namespace wallpapers {

// The device's side of wallpapers, in the game and in the live wallpaper alike.
class IWallpaperService {
public:
    // Whether the gallery saved the picture, and where.
    using GalleryCallback = std::function<void(bool success, const std::string& path)>;

    virtual ~IWallpaperService() = default;
    // The process runs as the live wallpaper; fixed for the run.
    virtual bool IsWallpaperContext() const = 0;
    virtual bool LiveWallpapersSupported() const = 0;
    // The chapter the live wallpaper shows, as the settings file says now (the last
    // good value while the file cannot be read).
    virtual int LiveWallpaperChapter() = 0;
    // False when the settings file could not take the chapter.
    virtual bool SetLiveWallpaperChapter(int chapter) = 0;
    // False when the device's live wallpaper could not be started.
    virtual bool StartLiveWallpaperService() = 0;
    // Hands the sprite's own picture to the device as its static wallpaper; false
    // when the picture could not be made or the device did not take it.
    virtual bool SetSpriteWallpaper(const engine::gfx::Sprite& sprite) = 0;
    // Saves the sprite's own picture to the gallery's "Wallpapers" album; `done` gets
    // the gallery's answer, now or later.
    virtual void SaveWallpaperToGallery(const engine::gfx::Sprite& sprite, GalleryCallback done) = 0;
};

}  // namespace wallpapers
