#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_loader.hpp"
#include "engine/gfx/sprite.hpp"
#include "game/gameplay/config/level_settings.hpp"

namespace configs {

// The asset ids of a chapter's pictures, music and live-wallpaper scene.
struct ChapterAssets {
    std::string musicClip;  // the id of the chapter music's clip recipe
    std::string liveWallpaper;
    std::string liveWallpaperBg;
    std::string liveWallpaperPreview;
    std::string mapSprite;
};

// One chapter of seven levels.
class ChapterSettings final {
public:
    ChapterSettings() = default;
    ChapterSettings(std::string chapterName, ChapterAssets assets, std::vector<LevelSettings> levelSettings);

    const std::string& ChapterName() const { return _chapterName; }
    // The clip recipe of the chapter's music; the audio side builds a clip from it.
    const std::string& MusicClip() const { return _musicClip; }
    // The chapter's animated live-wallpaper scene; the wallpaper scene builds it.
    const std::string& LiveWallpaper() const { return _liveWallpaper; }
    // The whole still picture of the live wallpaper; an earlier load still valid is reused.
    engine::assets::AsyncLoadHandle<engine::gfx::Sprite> LiveWallpaperBg(engine::assets::AssetLoader& loader) const;
    const engine::assets::AssetReference& LiveWallpaperPreview() const { return _liveWallpaperPreview; }
    const engine::assets::AssetReference& MapSprite() const { return _mapSprite; }

    // Throws std::out_of_range outside 0-6.
    const LevelSettings& GetLevelSettings(int levelIndex) const;
    std::span<const LevelSettings> Levels() const { return _levelSettings; }

    static bool MustBeSevenLevels(std::span<const LevelSettings> levelSettings);

private:
    std::string _chapterName;
    std::string _musicClip;
    std::string _liveWallpaper;
    engine::assets::AssetReference _liveWallpaperBg;
    engine::assets::AssetReference _liveWallpaperPreview;
    engine::assets::AssetReference _mapSprite;
    std::vector<LevelSettings> _levelSettings;
    mutable engine::assets::AsyncLoadHandle<engine::gfx::Sprite> _liveWallpaperBgLoad;
};

}  // namespace configs
