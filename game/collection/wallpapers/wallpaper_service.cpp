/*
 * Stores the live wallpaper's chapter in a settings file and hands sprites to the device as PNG
 * bytes. The constructor sees to it that the file exists and reads it into _lastChapter, which
 * later reads and writes update. Both picture methods go through PngOf, where an encoding
 * exception becomes a logged, ordinary failure.
 */
#include "game/collection/wallpapers/wallpaper_service.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/assets/png_encoder.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log.hpp"

namespace wallpapers {

namespace {

// The picture's PNG bytes, or nothing (logged) when the sprite has none to give yet.
std::optional<std::vector<uint8_t>> PngOf(const engine::gfx::Sprite& sprite) {
    try {
        return engine::assets::EncodePng(sprite);
    } catch (const std::exception& error) {
        engine::platform::Log::Error(std::string("Cannot make the wallpaper's picture: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace

WallpaperService::WallpaperService(bool isWallpaperContext, const engine::platform::IPlatformInfo& platformInfo,
                                   WallpaperSettingsFile settingsFile, Device device)
    : _isWallpaperContext(isWallpaperContext),
      _platformInfo(platformInfo),
      _settingsFile(std::move(settingsFile)),
      _device(device) {
    // The game is the file's one writer, so only it may sweep away what a cut-off
    // write left: the live wallpaper's process could be sweeping the game's write.
    if (!_isWallpaperContext) engine::platform::RemoveStaleTemporaries(_settingsFile.Path());
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is missing counts as present
    // and is not written over.
    if (!std::filesystem::exists(std::filesystem::symlink_status(_settingsFile.Path(), error))) _settingsFile.Write(0);
    _lastChapter = _settingsFile.Read().value_or(0);
}

std::string WallpaperService::GalleryFileName(const std::string& spriteName) {
    std::string name;
    // Works byte by byte: "Beach 2/b" becomes "Beach_2_b.png", and a two-byte UTF-8 letter becomes
    // two underscores.
    for (const char c : spriteName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        name += plain ? c : '_';
    }
    if (name.empty()) name = "Wallpaper";
    return name + ".png";
}

bool WallpaperService::LiveWallpapersSupported() const {
    return _platformInfo.Platform() != engine::platform::RuntimePlatform::IPhone;
}

int WallpaperService::LiveWallpaperChapter() {
    // The file is read on each call, so a chapter written by another process is picked up. When
    // the read gives nothing, the last known chapter stands.
    if (const auto chapter = _settingsFile.Read()) _lastChapter = *chapter;
    return _lastChapter;
}

bool WallpaperService::SetLiveWallpaperChapter(int chapter) {
    // _lastChapter changes only after the write has succeeded, so it does not run ahead of the
    // file.
    if (!_settingsFile.Write(chapter)) return false;
    _lastChapter = chapter;
    return true;
}

bool WallpaperService::SetSpriteWallpaper(const engine::gfx::Sprite& sprite) {
    const auto png = PngOf(sprite);
    if (!png) return false;
    engine::platform::Log::Info("Setting Sprite Wallpaper");
    return _device.wallpaper.SetWallpaper(*png);
}

void WallpaperService::SaveWallpaperToGallery(const engine::gfx::Sprite& sprite, GalleryCallback done) {
    auto png = PngOf(sprite);
    if (!png) {
        // The callback runs before this method returns. WallpaperInstallService leaves its busy
        // state only in that callback, so returning silently would block later installs.
        done(false, {});
        return;
    }
    _device.gallery.SaveImage(std::move(*png), KGalleryAlbum, GalleryFileName(sprite.name), std::move(done));
}

}  // namespace wallpapers
