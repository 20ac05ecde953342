#pragma once
#include "engine/di/initializable.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "game/gameplay/particles/particle_camera.hpp"

namespace gameplay_scene {

// The gameplay camera is on only while the gameplay scene is the current scene;
// reward particles are seen through it while the scene lives.
class GameCameraController final : public engine::di::IInitializable {
public:
    GameCameraController(GameCameraView& view, const scenes::ISceneLoadingService& sceneLoadingService,
                         particles::ParticleCamera& particleCamera, lifetime::IDisposer& disposer)
        : _view(view), _sceneLoadingService(sceneLoadingService), _particleCamera(particleCamera), _disposer(disposer) {}

    void Initialize() override;

private:
    GameCameraView& _view;
    const scenes::ISceneLoadingService& _sceneLoadingService;
    particles::ParticleCamera& _particleCamera;
    lifetime::IDisposer& _disposer;
};

}  // namespace gameplay_scene
