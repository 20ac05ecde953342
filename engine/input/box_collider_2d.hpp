#pragma once
// A rectangle collider centred on the node (plus offset).
#include "engine/input/collider_2d.hpp"

namespace engine::input {

class BoxCollider2D final : public Collider2D {
public:
    gfx::Vec2 size{1, 1};

protected:
    bool ContainsLocal(gfx::Vec2 local) const override;
};

}  // namespace engine::input
