/*
 * Builds the slot machine screen as one hidden tree and keeps references to the pieces that change
 * later. Create sizes the world sprites from the camera's view and lays out the canvas in fixed
 * canvas units; both halves use KMachineY, so the drum and the column anchors stay behind the
 * machine's window. The pieces are handed over in Parts, and the methods below only switch what
 * Create has built, so they rely on that tree staying alive.
 */
#include "game/progression/slots/slot_machine_view.hpp"

#include "engine/assets/slot_art.hpp"
#include "engine/ui/sprite_atlas.hpp"
#include "engine/ui/sprite_mask.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace slots {

using engine::gfx::Color;
using engine::gfx::Vec2;
using engine::scene::Node;

namespace {

using Layout = engine::assets::SlotMachineLayout;

constexpr float KCanvasHeight = 1920;
// The three orders stack the screen: backdrop at -500, drum at 0, canvas at 5. The machine's frame
// is on the canvas, so it covers the edges of the drum.
constexpr int KSortingOrder = 5;
// The machine's centre, which is also its window's, in canvas units.
constexpr float KMachineY = 150;
constexpr int KBackdropSortingOrder = -500;
constexpr int KReelsSortingOrder = 0;
const Color KGold = Color::FromRgb(0xFFE45C);

// An id the art kit does not know leaves the renderer without a sprite from here; the node and its
// sorting order are still set up.
engine::ui::SpriteRenderer& AddSprite(Node& node, engine::assets::ArtKit& art, const std::string& id, int order) {
    auto& renderer = node.AddComponent<engine::ui::SpriteRenderer>();
    if (auto sprite = art.Sprite(id)) renderer.sprite = *sprite;
    renderer.sortingOrder = order;
    return renderer;
}

// The text starts empty: changing values arrive later through the view's setters, fixed captions
// are set by the caller.
engine::ui::Text& AddLabel(Node& parent, std::string name, float fontSize, Vec2 position, Vec2 size,
                           Color color = Color::White()) {
    auto& label = views::AddText(parent, std::move(name), "", fontSize, position, size);
    label.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    label.color = color;
    return label;
}

// A button a tutorial can lift: its own canvas, its picture, a label or icon, and a hidden arrow.
struct LiftedButton {
    engine::ui::Button& button;
    engine::scene::Canvas& canvas;
    Node& arrow;
};

// The arrow is a child of the button's node, so its position counts from the button: -300 beside a
// button 480 wide puts it 60 units past the left edge.
LiftedButton AddLiftedButton(Node& parent, engine::assets::ArtKit& art, std::string name, std::string arrowName,
                             const std::string& spriteId, Vec2 position, Vec2 size, Vec2 arrowPosition) {
    auto& node = views::AddRect(parent, std::move(name), position, size).GetNode();
    auto& canvas = hud::AddLiftCanvas(node);
    views::AddImage(node, art, spriteId);
    auto& button = node.AddComponent<engine::ui::Button>();
    button.pressedScale = 0.95f;
    auto& arrow = hud::AddTutorialArrow(node, art, std::move(arrowName), arrowPosition);
    return {button, canvas, arrow};
}

}  // namespace

SlotMachineView& SlotMachineView::Create(Node& parent, engine::assets::ArtKit& art, engine::scene::Camera& camera) {
    auto root = parent.CreateChild("SlotMachineView");
    const Vec2 view = camera.ViewSize();
    const float unit = view.y / KCanvasHeight;  // world units per canvas unit

    auto& backdrop = AddSprite(*root->CreateChild("background"), art, "slot/background", KBackdropSortingOrder);
    const Vec2 backdropSize = backdrop.Size();
    // Each axis is scaled on its own, so the picture fills the view exactly but does not keep its
    // proportions.
    backdrop.GetNode().GetTransform().SetLocalScale({view.x / backdropSize.x, view.y / backdropSize.y, 1});

    // Canvas units become world units here. With a view 19.2 high, unit is 0.01 and the window's
    // centre lies at 1.5, level with the frame at 150 on the canvas.
    const float windowY = KMachineY * unit;
    auto reels = root->CreateChild("reels");
    reels->GetTransform().SetLocalPosition({0, windowY, 0});
    auto& drum = AddSprite(*reels, art, "slot/reels", KReelsSortingOrder);
    // The mask takes the drum's own sprite, so symbols are cut off at the drum's outline; the
    // sprite must be set first.
    reels->AddComponent<engine::ui::SpriteMask>().sprite = drum.sprite;

    std::array<Node*, KSlotColumnCount> columns{};
    const float columnWidth = static_cast<float>(Layout::KWindowWidth) / KSlotColumnCount * unit;
    for (int column = 0; column < KSlotColumnCount; ++column) {
        auto anchor = root->CreateChild("slotColumn" + std::to_string(column));
        // The middle column stays at x 0 and its neighbours lie one column width to either side.
        // Subtracting 1 centres the row for three columns only.
        anchor->GetTransform().SetLocalPosition({static_cast<float>(column - 1) * columnWidth, windowY, 0});
        columns[static_cast<size_t>(column)] = anchor.get();
    }

    auto canvasNode = views::CreateCanvasRoot("canvas", KSortingOrder);
    // As a child of the root, the canvas is shown and hidden together with the world sprites.
    root->AddChild(canvasNode);
    views::ShowThroughCamera(*canvasNode, camera, root->GetTransform().Position());

    auto& machine = views::AddRect(*canvasNode, "machine", {0, KMachineY},
                                    {static_cast<float>(Layout::KWidth), static_cast<float>(Layout::KHeight)});
    views::AddImage(machine.GetNode(), art, "slot/machine").raycastTarget = false;
    // On the machine's panel under the window, a coin shown inline.
    auto& reward = AddLabel(*canvasNode, "rewardText", 84, {0, KMachineY - 400}, {800, 150}, KGold);
    // The atlas holds just this one sprite, so the coin is the first and only picture the reward
    // text can show inline.
    if (auto coin = art.Sprite("icon/coin"))
        reward.spriteAtlas = std::make_shared<engine::ui::SpriteAtlas>(std::vector<engine::gfx::Sprite>{*coin});

    auto& bar = views::AddRect(*canvasNode, "spinsBar", {0, -540}, {600, 64}).GetNode();
    views::AddImage(bar, art, "progress/background").raycastTarget = false;
    // The fill is 16 units smaller than the bar both ways, which leaves a rim of 8 units around
    // it.
    auto& fill = views::AddImage(views::AddRect(bar, "spinsProgressBar", {}, {584, 48}).GetNode(), art,
                                  "progress/fill");
    fill.raycastTarget = false;
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    auto& spins = AddLabel(bar, "spinsText", 40, {}, {600, 64});
    auto& extra = AddLabel(*canvasNode, "extraSpinsText", 44, {380, -540}, {140, 64}, KGold);
    // The countdown has a node of its own so that SetTimeVisible can hide it without touching the
    // text.
    auto& time = views::AddRect(*canvasNode, "timeGameObject", {0, -615}, {600, 60}).GetNode();
    auto& timeText = AddLabel(time, "timeText", 38, {}, {600, 60});

    auto spin = AddLiftedButton(*canvasNode, art, "spinButton", "spinTutorialArrow", "button/green", {0, -770}, {480, 170}, {-300, 0});
    AddLabel(spin.button.GetNode(), "label", 64, {}, {480, 170}).SetText("Spin");
    // Has the same place and size as the spin button, so just one of the two may be active; it
    // starts hidden and SetAutoSpinEnabled swaps them.
    auto& stop = views::AddButton(*canvasNode, art, "stopButton", "button/orange", "Stop", {0, -770}, {480, 170});
    stop.GetNode().SetActive(false);
    auto close = AddLiftedButton(*canvasNode, art, "closeButton", "closeTutorialArrow", "button/grey", {-440, 730}, {130, 130}, {0, -130});
    auto& cross = views::AddRect(close.button.GetNode(), "icon", {}, {90, 90}).GetNode();
    // The icon takes no raycasts, so a tap on the cross reaches the button's picture beneath it.
    views::AddImage(cross, art, "icon/close").raycastTarget = false;

    auto& album = hud::AlbumButtonView::Create(*canvasNode, art, "albumButton", {430, 730});

    root->SetActive(false);
    // Parts is filled by position, so this order must match the struct's fields. Swapping two of
    // the same type, such as the spin and stop buttons, would still compile.
    return root->AddComponent<SlotMachineView>(Parts{columns, spin.button, stop, spin.canvas, close.button,
                                                     close.canvas, reward, fill, spins, extra, timeText, time,
                                                     spin.arrow, close.arrow, album});
}

// A value outside the columns throws std::out_of_range.
engine::scene::Node& SlotMachineView::SlotColumnTransform(SlotColumn column) const {
    return *_parts.slotColumns.at(static_cast<size_t>(column));
}

void SlotMachineView::SetAutoSpinEnabled(bool enabled) {
    _parts.spinButton.GetNode().SetActive(!enabled);
    _parts.stopButton.GetNode().SetActive(enabled);
}

void SlotMachineView::SetOverrideSpinButtonSorting(bool lifted) {
    hud::SetLifted(_parts.spinButtonCanvas, _parts.spinTutorialArrow, lifted);
}

void SlotMachineView::SetOverrideCloseButtonSorting(bool lifted) {
    hud::SetLifted(_parts.closeButtonCanvas, _parts.closeTutorialArrow, lifted);
}

}  // namespace slots
