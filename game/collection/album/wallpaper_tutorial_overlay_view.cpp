/*
 * Builds the overlay and highlights an area by laying four dark rectangles around it, so that no
 * cut-out mask is needed. Create adds the dimmers, then a full-size invisible button, then the
 * mascot with its bubble. SetMaskArea afterwards only moves the dimmers' anchors through Span, and
 * taps keep going to the button because the other images are not raycast targets.
 */
#include "game/collection/album/wallpaper_tutorial_overlay_view.hpp"

#include "game/collection/album/album_view_parts.hpp"
#include "game/frame/views/view_builder.hpp"

namespace album {

using engine::gfx::Vec2;

namespace {

constexpr engine::gfx::Color KDim{0, 0, 0, 0.7f};

// A dimmer stretched between two fractions of the overlay on each axis.
void Span(engine::scene::RectTransform& dimmer, Vec2 from, Vec2 to) {
    // Anchors are fractions of the parent: {0, 0} to {1, 0.3} covers the lowest 30 percent.
    dimmer.anchorMin = from;
    dimmer.anchorMax = to;
    // Zero offsets pin the edges to the anchors, so the dimmer follows the overlay when its size
    // changes.
    dimmer.SetOffsetMin({0, 0});
    dimmer.SetOffsetMax({0, 0});
}

}  // namespace

WallpaperTutorialOverlayView& WallpaperTutorialOverlayView::Create(engine::scene::Node& parent,
                                                                   engine::assets::ArtKit& art) {
    auto& overlay = views::AddStretched(parent, "wallpaperTutorialOverlayView").GetNode();
    std::array<engine::scene::RectTransform*, 4> dimmers{};
    const std::array<const char*, 4> sides{"dimmer_below", "dimmer_above", "dimmer_left", "dimmer_right"};
    for (size_t i = 0; i < sides.size(); ++i) {
        dimmers[i] = &views::AddStretched(overlay, sides[i]);
        views::AddImage(dimmers[i]->GetNode(), art, "dimmer/black", KDim).raycastTarget = false;
    }
    // Until an area is set the first dimmer covers everything.
    Span(*dimmers[0], {0, 0}, {1, 1});
    // The others were created stretched; without collapsing them here they would darken the screen
    // several times over.
    for (size_t i = 1; i < dimmers.size(); ++i) Span(*dimmers[i], {0, 0}, {0, 0});

    auto& catcher = views::AddStretched(overlay, "continueButton").GetNode();
    // Fully transparent, but its raycast target is left on, unlike the other images here, to give
    // the button a surface to be hit on.
    views::AddImage(catcher, art, "dimmer/black", engine::gfx::Color::Clear());
    auto& button = catcher.AddComponent<engine::ui::Button>();

    auto& bird = views::AddRect(overlay, "birdGroup", {-330, 260}, {360, 360});
    views::AnchorAt(bird, {0.5f, 0});
    views::AddImage(views::AddRect(bird.GetNode(), "bird", {}, {300, 300}).GetNode(), art, "element/3")
        .raycastTarget = false;
    auto& bubble = views::AddRect(bird.GetNode(), "speechBubble", {420, 230}, {620, 340});
    views::AddImage(bubble.GetNode(), art, "panel/default").raycastTarget = false;
    auto& text = AddLabel(bubble.GetNode(), "speechBubbleText", "", 46, {}, {560, 300});
    overlay.SetActive(false);
    return overlay.AddComponent<WallpaperTutorialOverlayView>(Parts{button, bird, bubble, text, dimmers});
}

void WallpaperTutorialOverlayView::SetMaskArea(const engine::scene::RectTransform& area) {
    const auto hole = area.ScreenRect();
    const auto whole = engine::scene::RectTransform::ScreenRectOf(GetNode());
    // An overlay without a size would cause a division by zero below; the dimmers then keep their
    // earlier places.
    if (whole.width <= 0 || whole.height <= 0) return;
    // Screen y grows downwards, anchors upwards.
    const float left = (hole.x - whole.x) / whole.width, right = (hole.x + hole.width - whole.x) / whole.width;
    // For an overlay at y 0 with height 2000 and an area at y 300 with height 200, top is 1 - 0.15
    // = 0.85 and bottom is 1 - 0.25 = 0.75.
    const float top = 1 - (hole.y - whole.y) / whole.height;
    const float bottom = 1 - (hole.y + hole.height - whole.y) / whole.height;
    // The names rely on the order in which Create filled the array.
    auto& [below, above, leftOf, rightOf] = _parts.dimmers;
    Span(*below, {0, 0}, {1, bottom});
    Span(*above, {0, top}, {1, 1});
    // The side dimmers reach only from bottom to top, so they do not overlap the full-width ones
    // and the shade stays even.
    Span(*leftOf, {0, bottom}, {left, top});
    Span(*rightOf, {right, bottom}, {1, top});
}

}  // namespace album
