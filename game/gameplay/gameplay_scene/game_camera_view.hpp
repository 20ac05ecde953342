#pragma once
#include "engine/scene/camera.hpp"
#include "engine/scene/component.hpp"

namespace gameplay_scene {

// The camera the board and its elements are seen through.
class GameCameraView final : public engine::scene::Component {
public:
    explicit GameCameraView(engine::scene::Camera& camera) : _camera(camera) {}

    engine::scene::Camera& Camera() const { return _camera; }
    void SetVisible(bool visible);

private:
    engine::scene::Camera& _camera;
};

}  // namespace gameplay_scene
