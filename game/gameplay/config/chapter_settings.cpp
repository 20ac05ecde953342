/*
 * Holds one chapter's asset ids and levels, moved in at construction, and loads the still
 * wallpaper picture only when it is asked for.
 */
#include "game/gameplay/config/chapter_settings.hpp"

#include <stdexcept>

#include "game/gameplay/config/level_config.hpp"

namespace configs {

ChapterSettings::ChapterSettings(std::string chapterName, ChapterAssets assets,
                                 std::vector<LevelSettings> levelSettings)
    : _chapterName(std::move(chapterName)),
      _musicClip(std::move(assets.musicClip)),
      _liveWallpaper(std::move(assets.liveWallpaper)),
      _liveWallpaperBg(std::move(assets.liveWallpaperBg)),
      _liveWallpaperPreview(std::move(assets.liveWallpaperPreview)),
      _mapSprite(std::move(assets.mapSprite)),
      _levelSettings(std::move(levelSettings)) {}

engine::assets::AsyncLoadHandle<engine::gfx::Sprite> ChapterSettings::LiveWallpaperBg(
    engine::assets::AssetLoader& loader) const {
    // The handle is mutable so that this const getter can cache it. While it stays valid, the
    // loader passed in is not used.
    if (!_liveWallpaperBgLoad.IsValid()) _liveWallpaperBgLoad = loader.LoadAsync<engine::gfx::Sprite>(_liveWallpaperBg);
    return _liveWallpaperBgLoad;
}

const LevelSettings& ChapterSettings::GetLevelSettings(int levelIndex) const {
    // The limit is the actual number of levels held, as the constructor accepts any count. With
    // seven levels, index 6 is the last valid one.
    if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= _levelSettings.size())
        throw std::out_of_range("Chapter \"" + _chapterName + "\" has no level index " + std::to_string(levelIndex));
    return _levelSettings[static_cast<size_t>(levelIndex)];
}

// A check for callers to apply; the constructor does not run it.
bool ChapterSettings::MustBeSevenLevels(std::span<const LevelSettings> levelSettings) {
    return levelSettings.size() == static_cast<size_t>(LevelConfig::LevelsPerChapter);
}

}  // namespace configs
