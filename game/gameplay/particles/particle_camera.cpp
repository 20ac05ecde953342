/*
 * Finds where a target lies for the particles by projecting the centre of its screen rectangle
 * back into the world through a camera.
 */
#include "game/gameplay/particles/particle_camera.hpp"

#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"

namespace particles {

using engine::scene::Camera;

void ParticleCamera::Register(Camera& camera, lifetime::IDisposer& disposer) { _cameras.Add(camera, disposer); }

Camera* ParticleCamera::Current() const {
    return _cameras.FindNewest([](const Camera&) { return true; });
}

engine::gfx::Vec3 ParticleCamera::WorldPositionOf(const engine::scene::Node& target) const {
    const auto* rect = target.GetComponent<engine::scene::RectTransform>();
    const auto* canvas = engine::scene::Canvas::Of(target);
    // Covers plain world nodes. The same fallback below serves a canvas target whose camera is
    // missing, for example before any camera has registered.
    if (!rect || !canvas) return target.GetTransform().Position();
    const Camera* camera = canvas->IsOverlay() ? Current() : canvas->RootCanvas().GetCamera();
    if (!camera) return target.GetTransform().Position();
    return camera->ScreenToWorldPoint(rect->ScreenRect().Center(), 0);
}

}  // namespace particles
