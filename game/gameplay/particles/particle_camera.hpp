#pragma once
// The world camera that reward particles are seen through. Every scene with a world
// camera registers it for its lifetime; the latest live one counts. A target on a
// screen-overlay canvas (a HUD counter) lies, for the particles, where that camera
// sees the target's screen point; a target in the world lies where it is.
#include <memory>
#include <vector>

#include "engine/gfx/math.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace particles {

class ParticleCamera final {
public:
    ParticleCamera() = default;
    ParticleCamera(const ParticleCamera&) = delete;
    ParticleCamera& operator=(const ParticleCamera&) = delete;

    void Register(engine::scene::Camera& camera, lifetime::IDisposer& disposer);
    engine::gfx::Vec3 WorldPositionOf(const engine::scene::Node& target) const;

private:
    using Cameras = std::vector<std::weak_ptr<engine::scene::Camera>>;

    engine::scene::Camera* Current() const;

    // Shared with the unregister actions, which may outlive this registry.
    std::shared_ptr<Cameras> _cameras = std::make_shared<Cameras>();
};

}  // namespace particles
