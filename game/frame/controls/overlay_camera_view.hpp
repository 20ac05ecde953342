#pragma once
#include <memory>

#include "engine/scene/camera.hpp"
#include "engine/scene/component.hpp"

namespace controls {

// The camera that popups and panels draw their canvases with. One lives in the
// game context's scene and is bound there as that instance.
class OverlayCameraView final : public engine::scene::Component {
public:
    explicit OverlayCameraView(engine::scene::Camera& camera);

    // nullptr once the camera's node has been destroyed.
    engine::scene::Camera* GetCamera() const;

private:
    std::weak_ptr<engine::scene::Camera> _camera;
};

}  // namespace controls
