#pragma once
#include "engine/scene/camera.hpp"
#include "engine/scene/component.hpp"
#include "game/frame/screen/height_increase_tracker.hpp"

namespace screen {

// On the node of a camera: on screens taller than 9:16 the camera shows as much
// more height as the screen has, so the authored width still fits. Follows the
// main screen and refits each frame its shape has changed. Its node must carry a
// camera.
class CameraAspectRatioFixer final : public engine::scene::Component {
public:

    // The first enable takes the camera and its authored size, then fits once.
    // Throws std::logic_error naming the node when it has no camera.
    void OnEnable() override;
    void Update(float scaledDelta, float unscaledDelta) override;

private:
    void Fit();

    engine::scene::Camera* _camera = nullptr;
    float _originalOrthographicSize = 0;
    HeightIncreaseTracker _heightIncrease{1};
};

}  // namespace screen
