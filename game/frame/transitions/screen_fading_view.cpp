/*
 * Builds the black cover as its own canvas with one stretched image, and hands the view a weak
 * reference to that image so its alpha can be animated.
 */
#include "game/frame/transitions/screen_fading_view.hpp"

#include "game/frame/popups/view_builder.hpp"
#include "game/frame/popups/view_parts.hpp"

namespace transitions {

namespace {

// Over everything but the busy indicator.
constexpr int KSortingOrder = 880;

}  // namespace

std::shared_ptr<engine::scene::Node> ScreenFadingView::Create(engine::assets::ArtKit&) {
    auto root = popups::CreateCanvasRoot("ScreenFadingView", KSortingOrder);
    auto& image = popups::AddStretched(*root, "fadingImage").GetNode().AddComponent<engine::ui::Image>();
    // Starts fully transparent; later fades change only the alpha.
    image.color = {0, 0, 0, 0};
    auto& view = root->AddComponent<ScreenFadingView>();
    view._fadingImage = popups::WeakOf(image);
    return root;
}

}  // namespace transitions
