#include "game/gameplay/tutorial_presenters/game_tutorial_overlay_view.hpp"

#include "game/frame/views/view_builder.hpp"

namespace tutorial_presenters {

std::shared_ptr<engine::scene::Node> GameTutorialOverlayView::Create(engine::assets::ArtKit& art,
                                                                     engine::scene::Camera& camera) {
    auto root = views::CreateCanvasRoot("GameTutorialOverlayView", KSortingOrder);
    auto& dimmer = views::AddImage(views::AddStretched(*root, "dimmer").GetNode(), art, "dimmer/black",
                                    engine::gfx::Color::Black().WithAlpha(KDimmerAlpha));
    dimmer.raycastTarget = false;
    auto mascot = tutorial::AddMascot(*root, art, {330, -250}, {-420, 20});
    views::ShowThroughCamera(*root, camera, {0, 0, 0});
    root->AddComponent<GameTutorialOverlayView>(Parts{*root->GetComponent<engine::scene::Canvas>(), mascot}, camera);
    return root;
}

void GameTutorialOverlayView::Update(float, float) {
    const engine::gfx::Vec3 looking = _camera.GetNode().GetTransform().Position();
    GetNode().GetTransform().SetPosition({looking.x, looking.y, 0});
}

}  // namespace tutorial_presenters
