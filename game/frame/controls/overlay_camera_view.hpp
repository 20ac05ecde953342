#pragma once
#include <memory>

#include "engine/scene/camera.hpp"
#include "engine/scene/component.hpp"

namespace controls {

// The camera that popups, panels and the map draw their canvases with, above the
// gameplay camera. It draws no world renderer: the gameplay world is the gameplay
// camera's alone. One lives in the game context's scene and is bound there as
// that instance.
class OverlayCameraView final : public engine::scene::Component {
public:
    // Its node "OverlayCameraView" under `parent`, with the camera set up as above.
    static std::shared_ptr<OverlayCameraView> Create(engine::scene::Node& parent);

    explicit OverlayCameraView(engine::scene::Camera& camera);

    // nullptr once the camera's node has been destroyed.
    engine::scene::Camera* GetCamera() const;

private:
    std::weak_ptr<engine::scene::Camera> _camera;
};

}  // namespace controls
