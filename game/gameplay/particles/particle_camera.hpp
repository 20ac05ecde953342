#pragma once
// The world camera that reward particles are seen through. Every scene with a world
// camera registers it for its lifetime; the latest live one counts. A target on a
// screen-overlay canvas (a HUD counter) lies, for the particles, where that camera
// sees the target's screen point; a target in the world lies where it is.
#include "engine/gfx/math.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/particles/scoped_registry.hpp"

namespace particles {

class ParticleCamera final {
public:
    ParticleCamera() = default;
    ParticleCamera(const ParticleCamera&) = delete;
    ParticleCamera& operator=(const ParticleCamera&) = delete;

    void Register(engine::scene::Camera& camera, lifetime::IDisposer& disposer);
    engine::gfx::Vec3 WorldPositionOf(const engine::scene::Node& target) const;

private:
    engine::scene::Camera* Current() const;

    ScopedRegistry<engine::scene::Camera> _cameras;
};

}  // namespace particles
