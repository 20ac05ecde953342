#pragma once
// Small scenes for render and input tests: canvases of boxes placed by their
// screen rectangle, a camera showing 100 reference pixels per world unit with the
// world origin at the screen centre, and world sprites of plain colour.
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/bitmap.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_scaler.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "tests/engine/ui/ui_tree.hpp"

namespace engine::testing {

inline std::shared_ptr<scene::Node> MakeCanvas(std::string name, int sortingOrder = 0) {
    auto node = scene::Node::Create(std::move(name));
    node->AddComponent<scene::RectTransform>();
    node->AddComponent<scene::Canvas>().sortingOrder = sortingOrder;
    node->AddComponent<scene::CanvasScaler>();
    return node;
}

// A child whose screen rectangle is `rect` (reference pixels, top-left origin).
inline scene::Node& AddBox(scene::Node& parent, std::string name, gfx::Rect rect) {
    return ui::testing_tree::AddRect(parent, std::move(name), rect).GetNode();
}

inline ui::Image& AddImage(scene::Node& parent, std::string name, gfx::Rect rect, gfx::Color color) {
    auto& image = AddBox(parent, std::move(name), rect).AddComponent<ui::Image>();
    image.color = color;
    return image;
}

inline ui::Button& AddButton(scene::Node& parent, std::string name, gfx::Rect rect, gfx::Color color) {
    return AddImage(parent, std::move(name), rect, color).GetNode().AddComponent<ui::Button>();
}

// A camera at the origin showing 9.6 units above and below: 100 pixels a unit.
inline std::shared_ptr<scene::Node> MakeCamera(std::string name = "MainCamera") {
    auto node = scene::Node::Create(std::move(name));
    node->AddComponent<scene::Camera>().orthographicSize = 9.6f;
    return node;
}

inline gfx::Sprite SolidSprite(gfx::Color color, int size = 100) {
    return gfx::Sprite::FromBitmap(std::make_shared<gfx::Bitmap>(size, size, color.ToArgb()), "solid");
}

// A sprite of `color`, one unit (100 pixels) square, centred on `position`.
inline ui::SpriteRenderer& AddWorldSprite(scene::Node& parent, std::string name, gfx::Vec3 position,
                                          gfx::Color color) {
    auto child = parent.CreateChild(std::move(name));
    child->GetTransform().SetLocalPosition(position);
    auto& renderer = child->AddComponent<ui::SpriteRenderer>();
    renderer.sprite = SolidSprite(color);
    return renderer;
}

// Records what a world collider's node hears.
class RecordingPointerHandler final : public scene::Component, public input::IPointerHandler {
public:
    void OnPointerDown(const input::WorldPointerEvent& event) override { Record("down", event); }
    void OnPointerUp(const input::WorldPointerEvent& event) override { Record("up", event); }
    void OnPointerEnter(const input::WorldPointerEvent& event) override { Record("enter", event); }

    std::vector<std::string> calls;
    input::WorldPointerEvent last;

private:
    void Record(const char* what, const input::WorldPointerEvent& event) {
        calls.emplace_back(what);
        last = event;
    }
};

}  // namespace engine::testing
