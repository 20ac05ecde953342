/*
 * Builds UI node trees in code: canvas roots first, then children carrying a rectangle with an
 * image, a text or a button. The bigger builders are stacked on the smaller ones: an icon button
 * is a button plus a picture, a button is a rect plus an image and a text, and each child begins
 * in AddRect or AddStretched. The root builders return shared ownership, while the child builders
 * return plain references to components that live in the tree. Whoever uses such a reference must
 * keep the tree alive for as long as it is used.
 */
#include "game/frame/views/view_builder.hpp"

#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_scaler.hpp"
#include "game/frame/screen/canvas_scale_fixer.hpp"
#include "game/frame/screen/safe_area_ui_fixer.hpp"

namespace views {

using engine::gfx::Color;
using engine::gfx::Vec2;
using engine::scene::Node;
using engine::scene::RectTransform;

namespace {

// Shared by the labels of all buttons made here and not scaled to the button's size, so a small
// button needs a short label.
constexpr float KButtonFontSize = 48;

// A screen-overlay canvas whose scaler matches the height, which the fitting raises
// on screens taller than 9:16.
std::shared_ptr<Node> CreateCanvas(std::string name, int sortingOrder) {
    auto root = Node::Create(std::move(name));
    root->AddComponent<RectTransform>().Stretch();
    auto& canvas = root->AddComponent<engine::scene::Canvas>();
    canvas.renderMode = engine::scene::RenderMode::ScreenOverlay;
    canvas.sortingOrder = sortingOrder;
    root->AddComponent<engine::scene::CanvasScaler>().matchWidthOrHeight = 1;
    return root;
}

}  // namespace

std::shared_ptr<Node> CreateCanvasRoot(std::string name, int sortingOrder) {
    auto root = CreateCanvas(std::move(name), sortingOrder);
    root->AddComponent<screen::CanvasScaleFixer>();
    return root;
}

// Only the content rect is handed to the fixer, so nodes hung straight on the root are not kept
// clear of the screen's edges. The returned content is a reference into the root's tree and is
// valid only while the root lives.
SafeAreaCanvas CreateSafeAreaCanvasRoot(std::string name, int sortingOrder, bool adjustTop, bool adjustBottom) {
    auto root = CreateCanvas(std::move(name), sortingOrder);
    // Made before the fixer, whose settings take its address.
    auto& content = AddStretched(*root, "safeArea");
    root->AddComponent<screen::SafeAreaUIFixer>(screen::SafeAreaUIFixerSettings{&content, adjustTop, adjustBottom});
    return {root, content};
}

void ShowThroughCamera(Node& canvasRoot, engine::scene::Camera& camera, engine::gfx::Vec3 worldPosition) {
    auto* canvas = canvasRoot.GetComponent<engine::scene::Canvas>();
    auto* rect = canvasRoot.GetComponent<RectTransform>();
    // A node lacking either component is left exactly as it was, still drawn as an overlay if it
    // has a canvas.
    if (!canvas || !rect) return;
    canvas->renderMode = engine::scene::RenderMode::WorldCamera;
    canvas->SetCamera(&camera);
    // What the camera shows, in reference pixels: the whole screen.
    const float pixelsPerUnit = camera.PixelsPerUnit();
    // Replaces the stretched anchors from CreateCanvas with a single point, so that sizeDelta
    // alone gives the size.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {};
    // The size in pixels and the scale below cancel out in the world: a view of 10.8 by 19.2 units
    // at 100 pixels per unit gives a 1080x1920 rect, and the scale of 0.01 brings it back to 10.8
    // by 19.2 units.
    rect->sizeDelta = camera.ViewSize() * pixelsPerUnit;
    const float unitsPerPixel = 1 / pixelsPerUnit;
    canvasRoot.GetTransform().SetLocalScale({unitsPerPixel, unitsPerPixel, 1});
    canvasRoot.GetTransform().SetPosition(worldPosition);
}

// Leaves the anchors at their defaults, so the position counts from the parent's centre until
// AnchorAt changes them.
RectTransform& AddRect(Node& parent, std::string name, Vec2 position, Vec2 size) {
    auto child = parent.CreateChild(std::move(name));
    auto& rect = child->AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

RectTransform& AddStretched(Node& parent, std::string name) {
    auto child = parent.CreateChild(std::move(name));
    auto& rect = child->AddComponent<RectTransform>();
    rect.Stretch();
    return rect;
}

// Equal anchors keep the rect at its own size, where anchors that differ would stretch it with the
// parent. The anchored position is not converted, so the same numbers now count from the new
// point.
void AnchorAt(RectTransform& rect, Vec2 anchor) {
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
}

engine::ui::Image& AddImage(Node& node, engine::assets::ArtKit& art, const std::string& spriteId, Color color) {
    auto& image = node.AddComponent<engine::ui::Image>();
    // When the art kit has no such sprite the image is still added and coloured, so the caller
    // gets a usable reference either way.
    if (auto sprite = art.Sprite(spriteId)) image.sprite = *sprite;
    image.color = color;
    return image;
}

engine::ui::Text& AddText(Node& parent, std::string name, std::string text, float fontSize, Vec2 position,
                          Vec2 size) {
    auto& rect = AddRect(parent, std::move(name), position, size);
    auto& label = rect.GetNode().AddComponent<engine::ui::Text>();
    label.fontSize = fontSize;
    label.SetText(std::move(text));
    return label;
}

engine::ui::Text& AddCentredText(Node& parent, std::string name, std::string text, float fontSize, Vec2 position,
                                 Vec2 size, Color color) {
    auto& label = AddText(parent, std::move(name), std::move(text), fontSize, position, size);
    label.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    label.color = color;
    return label;
}

// Sets no sprite: the caller assigns one through the returned image.
engine::ui::Image& AddPicture(Node& parent, std::string name, Vec2 position, Vec2 size) {
    auto& image = AddRect(parent, std::move(name), position, size).GetNode().AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::ui::Button& AddButton(Node& parent, engine::assets::ArtKit& art, std::string name, const std::string& spriteId,
                              std::string label, Vec2 position, Vec2 size) {
    auto& rect = AddRect(parent, std::move(name), position, size);
    AddImage(rect.GetNode(), art, spriteId);
    auto& button = rect.GetNode().AddComponent<engine::ui::Button>();
    button.pressedScale = 0.95f;
    // The label's box is as large as the button and sits at its centre, so centring the text in
    // the box centres it on the button.
    auto& text = AddText(rect.GetNode(), "label", std::move(label), KButtonFontSize, {}, size);
    text.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    return button;
}

engine::ui::Button& AddIconButton(Node& parent, engine::assets::ArtKit& art, std::string name, const std::string& icon,
                                  Vec2 position, Vec2 size) {
    auto& button = AddButton(parent, art, std::move(name), "button/green", "", position, size);
    // The icon takes 70% of the button on each axis: a 200x200 button gets a 140x140 picture with
    // 30 units free on every side.
    auto& picture = AddRect(button.GetNode(), "icon", {0, 0}, size * 0.7f).GetNode();
    // Keeps the icon from taking taps, which are left to the button's own image beneath it.
    AddImage(picture, art, icon).raycastTarget = false;
    return button;
}

}  // namespace views
