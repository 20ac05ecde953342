#pragma once
#include "engine/assets/art_kit.hpp"
#include "engine/di/factory.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/progression/map/map_chapter_view.hpp"
#include "game/progression/map/map_config.hpp"

namespace chapter_map {

// What every chapter card's controller is made with, besides its chapter and card.
struct MapChapterServices {
    const savegame::Savegame& savegame;
    transitions::IScreenTransitionService& screenTransitionService;
    const configs::LevelConfig& levelConfig;
    const MapConfig& mapConfig;
    scenes::ISceneLoadingService& sceneLoadingService;
    audio::IAudioService& audioService;
    engine::assets::ArtKit& art;
    lifetime::IDisposer& disposer;
};

// Sets up one chapter card from the saved level when it is made: a chapter not yet
// reached shows its closed face; an open one shows its markers won, current or
// still ahead. Only the current level's marker takes a press, which starts that
// level behind the clouds.
class MapChapterController final {
public:
    using Factory = engine::di::Factory<MapChapterController, int, MapChapterView&>;

    static constexpr float KCurrentScale = 0.9f;
    static constexpr float KOtherScale = 0.7f;

    // `chapterNumber` counts from 1.
    MapChapterController(int chapterNumber, MapChapterView& chapterView, MapChapterServices services);
    MapChapterController(const MapChapterController&) = delete;
    MapChapterController& operator=(const MapChapterController&) = delete;

private:
    int FirstLevel() const;
    int LastLevel() const;
    int CurrentLevel() const { return _services.savegame.Progress.Level; }
    engine::gfx::Sprite SpriteOf(const engine::assets::AssetReference& reference) const;
    void SetupLocked();
    void SetupUnlocked();
    void StartGame();

    int _chapterNumber;
    MapChapterView& _chapterView;
    MapChapterServices _services;
    const configs::ChapterSettings& _chapterSettings;
};

}  // namespace chapter_map
