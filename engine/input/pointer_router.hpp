#pragma once
// Routes the one pointer (mouse or first touch, in reference pixels) through the
// scene. A press goes to the UI first: the topmost raycast target under it in draw
// order (so the topmost canvas wins) is pressed, and its nearest ui handler hears
// the press and, wherever it happens, the release. Nodes under a canvas group that
// does not block raycasts are passed over; a hit under a non-interactable group
// swallows the press without telling anyone. A move past KDragThreshold becomes a
// drag for the nearest handler that wants one (a scroll view under a button).
// When no UI target is hit, the press goes to the topmost world collider through
// the main camera (see pointer_handler.hpp).
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/math.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine::scene {
class Component;
}

namespace engine::input {

class Collider2D;

class PointerRouter final {
public:
    using RootsProvider = std::function<std::vector<scene::Node*>()>;
    static constexpr float KDragThreshold = 20;  // reference pixels

    explicit PointerRouter(RootsProvider roots, render::SortingLayers layers = {});
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    void Down(gfx::Vec2 position);
    void Move(gfx::Vec2 position);
    void Up(gfx::Vec2 position);
    bool IsPressed() const { return _pressed; }

private:
    // A component held weakly: the pressed node may be destroyed mid-press.
    template <class Handler>
    struct Target {
        std::weak_ptr<scene::Component> component;
        Handler* handler = nullptr;
        Handler* Get() const;
    };

    bool PressUi(const render::DrawList& list, gfx::Vec2 position);
    void PressWorld(const render::DrawList& list, const std::vector<scene::Node*>& roots, gfx::Vec2 position);
    // Drops every handler and node of the last press.
    void ForgetPress();
    Collider2D* ColliderAt(const render::DrawList& list, const std::vector<scene::Node*>& roots, gfx::Vec3 world) const;
    ui::PointerEvent UiEvent(gfx::Vec2 position);

    RootsProvider _roots;
    render::SortingLayers _layers;
    bool _pressed = false;
    gfx::Vec2 _pressPosition;
    gfx::Vec2 _lastPosition;
    std::weak_ptr<scene::Node> _pressedNode;   // the UI node the press hit
    Target<ui::IPointerHandler> _uiPress;
    Target<ui::IPointerHandler> _uiDrag;
    bool _dragged = false;
    Target<IPointerHandler> _worldPress;
    std::weak_ptr<scene::Component> _worldOver;  // the collider last pressed or entered
};

}  // namespace engine::input
