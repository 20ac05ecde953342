#pragma once
// What a widget that reacts to the pointer implements; the input system calls it.
// The pointer is pressed on the topmost raycast target under it; that node's
// nearest handler (itself or an ancestor) receives HandlePointerDown, and the same
// handler receives HandlePointerUp wherever the pointer is released, so a handler can
// tell a click (released over itself) from a press dragged away. Moves while
// pressed go to the nearest handler from the pressed node up whose WantsDrag() is
// true (a button inside a scroll view lets the view scroll); a release after such
// a drag says so, and a button then does not click.
#include "engine/gfx/math.hpp"

namespace engine::ui {

struct PointerEvent {
    gfx::Vec2 position;       // reference pixels, y down
    gfx::Vec2 delta;          // since the previous event of this press
    gfx::Vec2 pressPosition;  // where the press began
    bool dragged = false;     // moves of this press went to a drag handler
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void HandlePointerDown(const PointerEvent&) {}
    virtual void HandlePointerUp(const PointerEvent&) {}
    virtual bool WantsDrag() const { return false; }
    virtual void HandleDrag(const PointerEvent&) {}
};

}  // namespace engine::ui
