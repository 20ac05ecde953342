#pragma once
#include <memory>
#include <vector>

#include "engine/di/initializable.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/progression/map/map_chapter_controller.hpp"
#include "game/progression/map/map_view.hpp"

namespace chapter_map {

// Builds the map once per visit: one card per configured chapter, each set up by
// its own controller, and the scroll opened on the current chapter's card at once.
class MapController final : public engine::di::IInitializable {
public:
    // The current card's top edge comes this far above the bottom of the screen.
    static constexpr float KScrollOffset = 1380;

    MapController(MapView& view, const level::GameModel& gameModel,
                  const controls::OverlayCameraView& overlayCameraView, const configs::LevelConfig& levelConfig,
                  const MapChapterController::Factory& chapterFactory, lifetime::IDisposer& disposer)
        : _view(view),
          _gameModel(gameModel),
          _overlayCameraView(overlayCameraView),
          _levelConfig(levelConfig),
          _chapterFactory(chapterFactory),
          _disposer(disposer) {}

    void Initialize() override;

private:
    MapView& _view;
    const level::GameModel& _gameModel;
    const controls::OverlayCameraView& _overlayCameraView;
    const configs::LevelConfig& _levelConfig;
    const MapChapterController::Factory& _chapterFactory;
    lifetime::IDisposer& _disposer;
    std::vector<std::shared_ptr<MapChapterController>> _chapterControllers;
};

}  // namespace chapter_map
