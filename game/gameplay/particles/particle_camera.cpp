#include "game/gameplay/particles/particle_camera.hpp"

#include <algorithm>

#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/weak_handle.hpp"

namespace particles {

using engine::scene::Camera;

void ParticleCamera::Register(Camera& camera, lifetime::IDisposer& disposer) {
    _cameras->push_back(engine::scene::MakeWeak(camera));
    lifetime::OnDisposal(disposer, [weakCameras = std::weak_ptr<Cameras>(_cameras), registered = &camera] {
        auto cameras = weakCameras.lock();
        if (!cameras) return;
        std::erase_if(*cameras, [registered](const auto& weak) {
            auto camera = weak.lock();
            return !camera || camera.get() == registered;
        });
    });
}

Camera* ParticleCamera::Current() const {
    for (auto it = _cameras->rbegin(); it != _cameras->rend(); ++it) {
        auto camera = it->lock();
        if (camera && !camera->IsDestroyed()) return camera.get();
    }
    return nullptr;
}

engine::gfx::Vec3 ParticleCamera::WorldPositionOf(const engine::scene::Node& target) const {
    const auto* rect = target.GetComponent<engine::scene::RectTransform>();
    const auto* canvas = engine::scene::Canvas::Of(target);
    if (!rect || !canvas) return target.GetTransform().Position();
    const Camera* camera = canvas->IsOverlay() ? Current() : canvas->RootCanvas().GetCamera();
    if (!camera) return target.GetTransform().Position();
    return camera->ScreenToWorldPoint(rect->ScreenRect().Center(), 0);
}

}  // namespace particles
