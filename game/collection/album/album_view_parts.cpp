/*
 * Small builders shared by the album's views: a label, a flat colour fill and a vertical scroll.
 * Each adds nodes or components under the node it is given and returns references into that tree,
 * so the results last no longer than the parent's children do.
 */
#include "game/collection/album/album_view_parts.hpp"

#include "game/frame/views/view_builder.hpp"

namespace album {

using engine::gfx::Vec2;

engine::ui::Text& AddLabel(engine::scene::Node& parent, std::string name, std::string text, float fontSize,
                           Vec2 position, Vec2 size, engine::gfx::Color color) {
    return views::AddCentredText(parent, std::move(name), std::move(text), fontSize, position, size, color);
}

engine::ui::Image& AddFill(engine::scene::Node& node, engine::gfx::Color color) {
    auto& image = node.AddComponent<engine::ui::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

VerticalScroll AddVerticalScroll(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                 Vec2 position, Vec2 size, engine::tween::TweenManager& tweens) {
    auto& viewport = views::AddRect(parent, std::move(name), position, size);
    // A clear picture, so a drag anywhere in the viewport reaches the scroll.
    views::AddImage(viewport.GetNode(), art, "dimmer/black", engine::gfx::Color::Clear());
    auto& scroll = viewport.GetNode().AddComponent<engine::ui::ScrollRect>(&tweens);
    auto& content = viewport.GetNode().CreateChild("content")->AddComponent<engine::scene::RectTransform>();
    // Anchored to the viewport's top edge across its full width, with the pivot on top, so added
    // pages extend the content downwards and the first stays at the top. The zero sizeDelta makes
    // it exactly as wide as the viewport; its height comes from the layout's fitToContent.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& layout = content.GetNode().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.fitToContent = true;
    layout.spacing = 40;
    layout.childAlignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Top};
    scroll.SetContent(content);
    // The layout is returned so that callers can rebuild it after adding children to the content,
    // as the Collection tab does.
    return {scroll, content, layout};
}

}  // namespace album
