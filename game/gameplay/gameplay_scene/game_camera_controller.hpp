#pragma once
#include "engine/di/initializable.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"

namespace gameplay_scene {

// The gameplay camera is on only while the gameplay scene is the current scene.
class GameCameraController final : public engine::di::IInitializable {
public:
    GameCameraController(GameCameraView& view, const scenes::ISceneLoadingService& sceneLoadingService,
                         lifetime::IDisposer& disposer)
        : _view(view), _sceneLoadingService(sceneLoadingService), _disposer(disposer) {}

    void Initialize() override;

private:
    GameCameraView& _view;
    const scenes::ISceneLoadingService& _sceneLoadingService;
    lifetime::IDisposer& _disposer;
};

}  // namespace gameplay_scene
