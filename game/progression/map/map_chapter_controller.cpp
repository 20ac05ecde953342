/*
 * Turns the saved level into the look of one chapter card, once, in the constructor. It compares
 * that level with the chapter's range and fills either the closed or the open face of the view. On
 * the open face the current level's marker is subscribed to StartGame, which covers the screen and
 * then loads the gameplay scene.
 */
#include "game/progression/map/map_chapter_controller.hpp"

#include <string>

#include "game/frame/scenes/scene_index.hpp"

namespace chapter_map {

using configs::LevelConfig;

MapChapterController::MapChapterController(int chapterNumber, MapChapterView& chapterView, MapChapterServices services)
    : _chapterNumber(chapterNumber),
      _chapterView(chapterView),
      _services(services),
      _chapterSettings(services.levelConfig.GetChapterSettings(chapterNumber)) {
    // A chapter counts as reached once the saved level is at least its first level, so a chapter
    // already finished stays open too.
    const bool locked = CurrentLevel() < FirstLevel();
    _chapterView.SetLocked(locked);
    if (locked)
        SetupLocked();
    else
        SetupUnlocked();
}

// Levels are numbered from 1 across all chapters. With 7 levels per chapter, chapter 3 would run
// from 7 * 2 + 1 = 15 to 7 * 3 = 21.
int MapChapterController::FirstLevel() const { return LevelConfig::LevelsPerChapter * (_chapterNumber - 1) + 1; }

int MapChapterController::LastLevel() const { return LevelConfig::LevelsPerChapter * _chapterNumber; }

engine::gfx::Sprite MapChapterController::SpriteOf(const engine::assets::AssetReference& reference) const {
    // An id the art kit has no sprite for gives an empty sprite instead of an error.
    return _services.art.Sprite(reference.Id()).value_or(engine::gfx::Sprite{});
}

void MapChapterController::SetupLocked() {
    _chapterView.SetLockedTitle("Chapter " + std::to_string(_chapterNumber));
    _chapterView.SetRibbonText("Levels " + std::to_string(FirstLevel()) + "-" + std::to_string(LastLevel()));
    const auto picture = SpriteOf(_chapterSettings.MapSprite());
    _chapterView.SetBackgroundSprite(picture);
    _chapterView.SetMaskedBackgroundSprite(picture);
}

void MapChapterController::SetupUnlocked() {
    _chapterView.SetChapterName("Chapter " + std::to_string(_chapterNumber) + ": " + _chapterSettings.ChapterName());
    _chapterView.SetBackgroundSprite(SpriteOf(_chapterSettings.MapSprite()));
    const int current = CurrentLevel();
    int level = FirstLevel();
    // Numbering follows the order of the view's markers, so their count has to match
    // LevelsPerChapter. In a finished chapter no marker equals the current level, and every button
    // is disabled.
    for (MapLevelView* marker : _chapterView.Levels()) {
        marker->SetLevelNumber(level);
        const bool isCurrent = level == current;
        const auto& config = _services.mapConfig;
        marker->SetSprite(SpriteOf(isCurrent         ? config.LevelCurrentSprite()
                                   : level < current ? config.LevelCompleteSprite()
                                                     : config.LevelLockedSprite()));
        marker->SetScale(isCurrent ? KCurrentScale : KOtherScale);
        marker->SetCircleVisible(isCurrent);
        if (isCurrent)
            _services.disposer.Add(marker->Button().OnClick().Subscribe([this](engine::rx::Unit) { StartGame(); }));
        else
            marker->Button().interactable = false;
        ++level;
    }
}

void MapChapterController::StartGame() {
    _services.audioService.PlayButtonClickSfx();
    // The gameplay scene uncovers the screen itself once it has started. The
    // callback holds only the scene loading, which outlives this scene.
    _services.screenTransitionService.FadeOutToClouds([&sceneLoading = _services.sceneLoadingService] {
        sceneLoading.LoadScene(scenes::SceneIndex::GAMEPLAY, nullptr);
    });
}

}  // namespace chapter_map
