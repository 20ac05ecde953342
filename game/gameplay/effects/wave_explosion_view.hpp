#pragma once
// The distortion wave of an element's level-up: a renderer whose own material (one
// per view, so overlapping waves keep their own parameters) carries the wave's
// centre in viewport units, its radius and its strength.
#include <memory>

#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/sprite_renderer.hpp"

namespace effects {

class WaveExplosionView final : public engine::scene::Component {
public:
    static constexpr const char* KTemplateId = "WaveExplosionView";
    // Above the elements, below the bursts.
    static constexpr int KSortingOrder = 90;

    explicit WaveExplosionView(engine::ui::SpriteRenderer& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

    static std::shared_ptr<engine::scene::Node> Create();

    engine::ui::SpriteRenderer& Renderer() { return _spriteRenderer; }
    void SetPosition(engine::gfx::Vec2 position);

private:
    engine::ui::SpriteRenderer& _spriteRenderer;
};

}  // namespace effects
