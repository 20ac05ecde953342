#include "game/gameplay/particles/particle_attractor_item_view.hpp"

namespace particles {

std::shared_ptr<engine::scene::Node> ParticleAttractorItemView::Create() {
    auto node = engine::scene::Node::Create("ParticleAttractorItemView");
    auto sprite = node->CreateChild("spriteRenderer");
    auto& renderer = sprite->AddComponent<engine::ui::SpriteRenderer>();
    renderer.sortingOrder = KSortingOrder;
    // Coins fly to counters on popups and panels too, so they are seen over them.
    renderer.aboveCanvases = true;
    node->AddComponent<ParticleAttractorItemView>(renderer);
    node->SetActive(false);
    return node;
}

void ParticleAttractorItemView::SetVisible(bool visible) {
    // The picture, not the view: the pool owns the view's own active flag.
    _spriteRenderer.GetNode().SetActive(visible);
}

}  // namespace particles
