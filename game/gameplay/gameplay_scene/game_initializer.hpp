#pragma once
// Brings the gameplay scene to life: loads the level's background picture, and once
// it is on screen and the scene is the current one, removes the cover, lets game
// time run and starts the level. A popup that opened under the cover (the offline
// spins) keeps the game paused until the last popup has closed. Bound last in the
// scene, so every other controller already listens when the level starts.
#include "engine/assets/asset_loader.hpp"
#include "engine/di/initializable.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/gameplay_scene/background_view.hpp"
#include "game/gameplay/level/game_model.hpp"

namespace gameplay_scene {

class GameInitializer final : public engine::di::IInitializable {
public:
    GameInitializer(pausing::IPauseService& pauseService, BackgroundView& backgroundView,
                    const configs::LevelConfig& levelConfig, engine::assets::AssetLoader& assetLoader,
                    level::GameModel& gameModel, transitions::IScreenTransitionService& screenTransitionService,
                    const scenes::ISceneLoadingService& sceneLoadingService,
                    const popups::IPopupService& popupService, lifetime::IDisposer& disposer)
        : _pauseService(pauseService),
          _backgroundView(backgroundView),
          _levelConfig(levelConfig),
          _assetLoader(assetLoader),
          _gameModel(gameModel),
          _screenTransitionService(screenTransitionService),
          _sceneLoadingService(sceneLoadingService),
          _popupService(popupService),
          _disposer(disposer) {}

    void Initialize() override;

private:
    void FadeInOnceCurrent();
    void OnFadeInFinished();

    pausing::IPauseService& _pauseService;
    BackgroundView& _backgroundView;
    const configs::LevelConfig& _levelConfig;
    engine::assets::AssetLoader& _assetLoader;
    level::GameModel& _gameModel;
    transitions::IScreenTransitionService& _screenTransitionService;
    const scenes::ISceneLoadingService& _sceneLoadingService;
    const popups::IPopupService& _popupService;
    lifetime::IDisposer& _disposer;
};

}  // namespace gameplay_scene
