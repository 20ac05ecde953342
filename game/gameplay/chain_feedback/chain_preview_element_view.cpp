/*
 * Builds one entry of the preview strip and switches its parts between the looks an entry can
 * have. Create assembles the node tree and passes references to the changeable parts to the
 * component, whose setters then work on those parts directly.
 */
#include "game/gameplay/chain_feedback/chain_preview_element_view.hpp"

#include <string>

#include "game/frame/views/view_builder.hpp"

namespace chain_feedback {

using engine::gfx::Vec2;

// The entry starts at the small width but with its dots active and its backdrop at full scale, so
// SetBig has to run before it is shown, as do the setters for arrow, picture and amount.
std::shared_ptr<engine::scene::Node> ChainPreviewElementView::Create(engine::assets::ArtKit& art) {
    auto root = engine::scene::Node::Create("ChainPreviewElementView");
    auto& rect = root->AddComponent<engine::scene::RectTransform>();
    rect.sizeDelta = {KSmallWidth, KHeight};
    auto& layoutElement = root->AddComponent<engine::ui::LayoutElement>();
    layoutElement.preferredWidth = KSmallWidth;
    layoutElement.preferredHeight = KHeight;

    auto& background = views::AddRect(*root, "background", {-10, 0}, {116, 116});
    views::AddImage(background.GetNode(), art, "marker/locked", engine::gfx::Color::FromRgb(0xFFF6DC, 0.9f))
        .raycastTarget = false;
    auto& dots = views::AddRect(*root, "dots", {-10, 0}, {150, 150}).GetNode();
    for (int i = 0; i < 3; ++i) {
        // The three dots sit at x -40, 0 and 40.
        auto& dot = views::AddRect(dots, "dot" + std::to_string(i), {-40.0f + 40 * i, 62}, {30, 30}).GetNode();
        views::AddImage(dot, art, "icon/star").raycastTarget = false;
    }
    auto& element = views::AddRect(*root, "elementImage", {-10, 0}, {96, 96}).GetNode();
    auto& elementImage = views::AddImage(element, art, "particle/soft");
    elementImage.raycastTarget = false;
    elementImage.preserveAspect = true;
    auto& arrow = views::AddRect(*root, "arrow", {66, 0}, {36, 36}).GetNode();
    views::AddImage(arrow, art, "icon/play").raycastTarget = false;
    auto& amount = views::AddRect(*root, "amountGameObject", {26, -38}, {64, 46}).GetNode();
    views::AddImage(amount, art, "button/green").raycastTarget = false;
    auto& amountText = views::AddText(amount, "amountText", "", 34, {}, {64, 46});
    amountText.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};

    // Parts holds references into the tree under root, so the component is valid only as long as
    // those child nodes exist.
    root->AddComponent<ChainPreviewElementView>(
        Parts{layoutElement, dots, arrow, background, elementImage, amount, amountText});
    return root;
}

void ChainPreviewElementView::SetAmount(int amount) {
    // Entries before the last carry 0, which hides the badge just as a result of 1 does; the text
    // is still written but not seen.
    _parts.amountGameObject.SetActive(amount > 1);
    _parts.amountText.SetText(std::to_string(amount));
}

void ChainPreviewElementView::SetBig(bool isBig) {
    const float width = isBig ? KBigWidth : KSmallWidth;
    // The width is set in both the layout element and the rect, so that the space the layout
    // reserves and the entry's own size agree: 178 when big, 158 when small.
    _parts.layoutElement.preferredWidth = width;
    if (auto* rect = GetNode().GetComponent<engine::scene::RectTransform>()) rect->sizeDelta = {width, KHeight};
    _parts.dots.SetActive(isBig);
    const float scale = isBig ? 1 : KSmallBackgroundScale;
    _parts.background.GetNode().GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace chain_feedback
