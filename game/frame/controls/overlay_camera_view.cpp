/*
 * Creates the overlay camera's node and gives out its camera for as long as it exists.
 */
#include "game/frame/controls/overlay_camera_view.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/screen/camera_aspect_ratio_fixer.hpp"

namespace controls {

std::shared_ptr<OverlayCameraView> OverlayCameraView::Create(engine::scene::Node& parent) {
    auto node = parent.CreateChild("OverlayCameraView");
    node->GetTransform().SetPosition({0, 0, -10});
    auto& camera = node->AddComponent<engine::scene::Camera>();
    camera.orthographicSize = 9.6f;
    // Leaves the picture already drawn by cameras below in place, so the overlay is added on top
    // of it.
    camera.clearsBackground = false;
    camera.depth = 10;
    camera.cullingMask = engine::scene::CullingMask::Nothing();
    node->AddComponent<screen::CameraAspectRatioFixer>();
    auto& view = node->AddComponent<OverlayCameraView>(camera);
    return engine::scene::SharedOf(view);
}

OverlayCameraView::OverlayCameraView(engine::scene::Camera& camera) : _camera(engine::scene::MakeWeak(camera)) {}

engine::scene::Camera* OverlayCameraView::GetCamera() const {
    auto* camera = _camera.lock().get();
    // A locked pointer is not enough, since a destroyed camera can still be held in memory by
    // another owner.
    return engine::scene::IsNullOrDestroyed(camera) ? nullptr : camera;
}

}  // namespace controls
