#pragma once
// What a world object that reacts to the pointer implements, beside a collider on
// its node (or below a node that has it). A press on the topmost collider under
// the pointer calls OnPointerDown; the release calls OnPointerUp on that same
// collider's handler wherever it happens; while pressed, moving onto another
// collider calls OnPointerEnter on that one's handler (chains are drawn so).
#include "engine/gfx/math.hpp"

namespace engine::input {

struct WorldPointerEvent {
    gfx::Vec2 position;  // reference pixels, y down
    gfx::Vec3 world;     // through the main camera
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const WorldPointerEvent&) {}
    virtual void OnPointerUp(const WorldPointerEvent&) {}
    virtual void OnPointerEnter(const WorldPointerEvent&) {}
};

}  // namespace engine::input
