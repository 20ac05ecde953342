/*
 * Registers the camera for particles, then switches its view with every scene index reported,
 * until the disposer ends the subscription.
 */
#include "game/gameplay/gameplay_scene/game_camera_controller.hpp"

#include "game/frame/scenes/scene_index.hpp"

namespace gameplay_scene {

void GameCameraController::Initialize() {
    _particleCamera.Register(_view.Camera(), _disposer);
    _disposer.Add(_sceneLoadingService.CurrentSceneIndex().Subscribe(
        [this](int index) { _view.SetVisible(index == scenes::SceneIndex::GAMEPLAY); }));
}

}  // namespace gameplay_scene
