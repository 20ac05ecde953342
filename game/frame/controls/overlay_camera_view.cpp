/*
 * Holds the camera weakly and checks it on each request, so callers get a borrowed pointer they
 * should fetch again rather than keep.
 */
#include "game/frame/controls/overlay_camera_view.hpp"

#include "engine/scene/weak_handle.hpp"

namespace controls {

OverlayCameraView::OverlayCameraView(engine::scene::Camera& camera) : _camera(engine::scene::MakeWeak(camera)) {}

engine::scene::Camera* OverlayCameraView::GetCamera() const {
    auto* camera = _camera.lock().get();
    return engine::scene::IsNullOrDestroyed(camera) ? nullptr : camera;
}

}  // namespace controls
