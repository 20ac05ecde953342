/*
 * Builds a canvas holding one stretched black image and returns its root, with the view component
 * already attached.
 */
#include "game/frame/transitions/screen_fading_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace transitions {

namespace {

// Over everything but the busy indicator.
constexpr int KSortingOrder = 880;

}  // namespace

std::shared_ptr<engine::scene::Node> ScreenFadingView::Create(engine::assets::ArtKit&) {
    auto root = views::CreateCanvasRoot("ScreenFadingView", KSortingOrder);
    auto& image = views::AddStretched(*root, "fadingImage").GetNode().AddComponent<engine::ui::Image>();
    // Black at alpha 0, so showing the view covers nothing until a tween raises the alpha.
    image.color = {0, 0, 0, 0};
    auto& view = root->AddComponent<ScreenFadingView>();
    view._fadingImage = views::WeakOf(image);
    return root;
}

}  // namespace transitions
