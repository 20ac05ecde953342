#pragma once
// Binds the level-up effects in the gameplay scene's context: the effect factory,
// the bursts' and the wave's view pools (their views live under `parent`, in the
// board's world), the wave's model and controller. The wave measures its centre
// through `camera`, the camera the board is seen through.
#include <memory>

#include "engine/di/installer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"

namespace effects {

class EffectsInstaller final : public engine::di::Installer {
public:
    EffectsInstaller(std::weak_ptr<engine::scene::Node> parent, engine::scene::Camera& camera)
        : _parent(std::move(parent)), _camera(camera) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    std::weak_ptr<engine::scene::Node> _parent;
    engine::scene::Camera& _camera;
};

}  // namespace effects
