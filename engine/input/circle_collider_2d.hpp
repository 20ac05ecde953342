#pragma once
// A disc collider centred on the node (plus offset).
#include "engine/input/collider_2d.hpp"

namespace engine::input {

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocal(gfx::Vec2 local) const override;
};

}  // namespace engine::input
