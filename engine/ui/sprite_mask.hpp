#pragma once
// A rectangle in the world, the size of its sprite at its node's transform, that
// renderers with VisibleInsideMask are clipped to (the board's frame, so elements
// falling in from above show only inside it). Several masks in a scene combine.
#include "engine/gfx/math.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {

class SpriteMask final : public scene::Component {
public:
    gfx::Sprite sprite;

    // The mask's world rectangle (x, y = lower-left corner, y up), from the sprite's
    // size and pivot and the node's world position and scale; rotation is ignored.
    gfx::Rect WorldRect() const;
    bool Contains(gfx::Vec2 world) const;
};

}  // namespace engine::ui
