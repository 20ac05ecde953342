/*
 * Answers questions about a wallpaper by choosing between the wallpaper configuration and the
 * level configuration and passing on what the chosen one returns. The methods that take a
 * WallpaperItemData test in a fixed order: chapter 0, then the live wallpaper, then the level. The
 * methods that take a plain number go straight to the level configuration and have no welcome
 * case.
 */
#include "game/collection/wallpapers/wallpaper_sprite_service.hpp"

namespace wallpapers {

const engine::assets::AssetReference& WallpaperSpriteService::GetPreviewSprite(WallpaperItemData data) const {
    // Chapter 0 must be handled before the lookup below, because its preview comes from _config
    // and not from a chapter's settings.
    if (data.Chapter == 0) return _config.WelcomeWallpaperPreview();
    const auto& chapter = _levelConfig.GetChapterSettings(data.Chapter);
    if (data.IsLiveWallpaper()) return chapter.LiveWallpaperPreview();
    // LevelIndex is looked up inside the chapter, whereas GetSimpleWallpaperPreviewSprite gives
    // its levelNumber to the whole level configuration.
    return chapter.GetLevelSettings(data.LevelIndex).WallpaperPreview();
}

engine::assets::AsyncLoadHandle<engine::gfx::Sprite> WallpaperSpriteService::GetSpriteWallpaper(
    WallpaperItemData data) const {
    if (data.Chapter == 0) return _config.WelcomeWallpaperBg(_loader);
    const auto& chapter = _levelConfig.GetChapterSettings(data.Chapter);
    if (data.IsLiveWallpaper()) return chapter.LiveWallpaperBg(_loader);
    return chapter.GetLevelSettings(data.LevelIndex).BackgroundSprite(_loader);
}

const engine::assets::AssetReference& WallpaperSpriteService::GetSimpleWallpaperPreviewSprite(int levelNumber) const {
    return _levelConfig.GetLevelSettings(levelNumber).WallpaperPreview();
}

const engine::assets::AssetReference& WallpaperSpriteService::GetLiveWallpaperPreviewSprite(int chapterNumber) const {
    return _levelConfig.GetChapterSettings(chapterNumber).LiveWallpaperPreview();
}

std::string WallpaperSpriteService::GetWallpaperName(WallpaperItemData data) const {
    if (data.Chapter == 0) return KWelcomeWallpaperName;
    const auto& chapter = _levelConfig.GetChapterSettings(data.Chapter);
    if (data.IsLiveWallpaper()) return chapter.ChapterName();
    return chapter.GetLevelSettings(data.LevelIndex).LevelName();
}

std::string WallpaperSpriteService::GetSimpleWallpaperName(int levelNumber) const {
    return _levelConfig.GetLevelSettings(levelNumber).LevelName();
}

std::string WallpaperSpriteService::GetLiveWallpaperName(int chapterNumber) const {
    return _levelConfig.GetChapterSettings(chapterNumber).ChapterName();
}

}  // namespace wallpapers
