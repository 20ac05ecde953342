/*
 * Builds the wave's node, a tinted sprite renderer with a fresh material, and places it in the
 * board's plane.
 */
#include "game/gameplay/effects/wave_explosion_view.hpp"

#include "engine/scene/material.hpp"

namespace effects {

std::shared_ptr<engine::scene::Node> WaveExplosionView::Create() {
    auto node = engine::scene::Node::Create(KTemplateId);
    auto& renderer = node->AddComponent<engine::ui::SpriteRenderer>();
    renderer.sortingOrder = KSortingOrder;
    renderer.color = engine::gfx::Color::FromRgb(0xF4FBFF);
    renderer.material = std::make_shared<engine::scene::Material>("WaveExplosion");
    // The view keeps a reference to the renderer, so the renderer has to be added to the node
    // first.
    node->AddComponent<WaveExplosionView>(renderer);
    return node;
}

void WaveExplosionView::SetPosition(engine::gfx::Vec2 position) {
    GetNode().GetTransform().SetPosition({position.x, position.y, 0});
}

}  // namespace effects
