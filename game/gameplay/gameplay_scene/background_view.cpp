/*
 * Builds the background's root and image nodes and fits each new picture to the view. The view
 * size is fixed at creation, so the scale is worked out again only when a sprite is set.
 */
#include "game/gameplay/gameplay_scene/background_view.hpp"

#include <algorithm>

#include "engine/ui/sprite_renderer.hpp"

namespace gameplay_scene {

std::shared_ptr<engine::scene::Node> BackgroundView::Create(engine::gfx::Vec2 viewSize) {
    auto root = engine::scene::Node::Create("BackgroundView");
    auto image = root->CreateChild("backgroundImage");
    auto& renderer = image->AddComponent<engine::ui::SpriteRenderer>();
    renderer.sortingOrder = KSortingOrder;
    root->AddComponent<BackgroundView>(renderer, viewSize);
    return root;
}

const engine::gfx::Sprite& BackgroundView::BackgroundSprite() const { return _backgroundImage.sprite; }

void BackgroundView::SetBackgroundSprite(const engine::gfx::Sprite& sprite) {
    _backgroundImage.sprite = sprite;
    const engine::gfx::Vec2 size = _backgroundImage.Size();
    // Guards the divisions below; the scale then stays as it was before.
    if (size.x <= 0 || size.y <= 0) return;
    // Cover, never letterbox: the larger of the two scales fills both directions.
    const float scale = std::max(_viewSize.x / size.x, _viewSize.y / size.y);
    // A 4 x 2 picture in a 10 x 20 view gives 2.5 and 10; 10 wins, and the width spills over at
    // 40.
    _backgroundImage.GetNode().GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace gameplay_scene
