#pragma once
// An overlay camera on a node of its own, for popups and panels under test.
#include <memory>

#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"

namespace test_support {

struct OverlayCamera {
    std::shared_ptr<engine::scene::Node> node = engine::scene::Node::Create("OverlayCameraView");
    controls::OverlayCameraView& view =
        node->AddComponent<controls::OverlayCameraView>(node->AddComponent<engine::scene::Camera>());
};

}  // namespace test_support
