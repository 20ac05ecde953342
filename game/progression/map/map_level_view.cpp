/*
 * Builds one level marker as a stack of layers and offers setters for the parts that vary by
 * level. The layers are added from back to front: glow, badge, number, tap catcher. The glow
 * starts out shown and the badge with the locked picture, so whoever sets up a level chooses both.
 */
#include "game/progression/map/map_level_view.hpp"

#include "game/frame/views/view_builder.hpp"

namespace chapter_map {

namespace {

// Larger than the 160 badge, so the glow reaches 50 units past it on each side.
constexpr float KCircleSize = 260;
constexpr float KNumberFontSize = 64;
const engine::gfx::Color KCircleTint{1.0f, 0.93f, 0.55f, 0.9f};
const engine::gfx::Color KNumberColor = engine::gfx::Color::FromRgb(0x4A2E12);

}  // namespace

MapLevelView& MapLevelView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                   engine::gfx::Vec2 position) {
    auto& marker = views::AddRect(parent, KName, position, {KSize, KSize}).GetNode();

    auto& circle = views::AddRect(marker, "circleImage", {}, {KCircleSize, KCircleSize}).GetNode();
    auto& circleImage = views::AddImage(circle, art, "particle/soft", KCircleTint);
    circleImage.raycastTarget = false;

    auto& image = views::AddImage(views::AddStretched(marker, "image").GetNode(), art, "marker/locked");
    image.raycastTarget = false;

    auto& number = views::AddText(marker, "levelNumberText", "", KNumberFontSize, {}, {KSize, KSize});
    number.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    number.color = KNumberColor;

    // An invisible catcher on top of the badge takes the taps.
    auto& buttonNode = views::AddStretched(marker, "button").GetNode();
    // Zero alpha keeps the image unseen, and its raycastTarget is left on, unlike those of the
    // glow and badge, so the button can be hit.
    views::AddImage(buttonNode, art, "dimmer/black", engine::gfx::Color{0, 0, 0, 0});
    auto& button = buttonNode.AddComponent<engine::ui::Button>();

    return marker.AddComponent<MapLevelView>(Parts{image, circleImage, number, button});
}

void MapLevelView::SetLevelNumber(int level) {
    _parts.levelNumberText.SetText(std::to_string(level));
    GetNode().SetName(std::string(KName) + "_" + std::to_string(level));
}

// Scales the marker's own node, so the badge, glow, number and tap area grow together.
void MapLevelView::SetScale(float scale) { GetNode().GetTransform().SetLocalScale({scale, scale, 1}); }

}  // namespace chapter_map
