/*
 * Scales one picture to fill the camera's view. The fit is computed when a sprite is set and again
 * from Update whenever the view size differs from the one last covered.
 */
#include "game/gameplay/gameplay_scene/background_view.hpp"

#include <algorithm>

#include "engine/ui/sprite_renderer.hpp"

namespace gameplay_scene {

std::shared_ptr<engine::scene::Node> BackgroundView::Create(const engine::scene::Camera& camera) {
    auto root = engine::scene::Node::Create("BackgroundView");
    auto image = root->CreateChild("backgroundImage");
    auto& renderer = image->AddComponent<engine::ui::SpriteRenderer>();
    renderer.sortingOrder = KSortingOrder;
    root->AddComponent<BackgroundView>(renderer, camera);
    return root;
}

const engine::gfx::Sprite& BackgroundView::BackgroundSprite() const { return _backgroundImage.sprite; }

void BackgroundView::SetBackgroundSprite(const engine::gfx::Sprite& sprite) {
    _backgroundImage.sprite = sprite;
    Cover();
}

void BackgroundView::Update(float, float) {
    const auto camera = _camera.lock();
    if (!engine::scene::IsNullOrDestroyed(camera) && camera->ViewSize() != _coveredView) Cover();
}

void BackgroundView::Cover() {
    const auto camera = _camera.lock();
    const engine::gfx::Vec2 size = _backgroundImage.Size();
    // Returning before the view size is recorded leaves the fit pending, so Update tries again
    // while the recorded size still differs.
    if (engine::scene::IsNullOrDestroyed(camera) || size.x <= 0 || size.y <= 0) return;
    _coveredView = camera->ViewSize();
    // Cover, never letterbox: the larger of the two scales fills both directions.
    const float scale = std::max(_coveredView.x / size.x, _coveredView.y / size.y);
    // For a view of 10 x 20 and a picture of 10 x 10 the scales are 1 and 2; taking 2 gives 20 x
    // 20, and the extra width falls outside the view.
    _backgroundImage.GetNode().GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace gameplay_scene
