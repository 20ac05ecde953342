/*
 * Builds the popup's node tree in code: frame, title, close button, three switches and three link
 * buttons. Create puts the view component on the root, adds the widgets and returns the root,
 * while the view keeps only weak references to them. The caller must therefore hold on to the root
 * for the view's accessors to have something to return.
 */
#include "game/services/settings/settings_popup_view.hpp"

#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace settings {

namespace {

using engine::gfx::Color;
using engine::gfx::Vec2;

constexpr Vec2 KContentSize{900, 1280};
constexpr float KRowX = -160;
constexpr float KSwitchX = 240;
constexpr Vec2 KSwitchSize{240, 110};
constexpr Vec2 KLinkButtonSize{600, 130};
const Color KTextColor = Color::FromRgb(0x4A3B2A);
constexpr engine::ui::Alignment KCentred{engine::ui::HorizontalAlignment::Center,
                                             engine::ui::VerticalAlignment::Middle};

}  // namespace

engine::ui::Toggle& SettingsPopupView::AddSwitch(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                                 std::string name, std::string label, float y) {
    // The label's node name is made from name before name is moved into the switch's own node
    // below: "soundToggle" gives "soundToggleLabel".
    auto& text = views::AddText(parent, name + "Label", std::move(label), 56, {KRowX, y}, {420, 110});
    text.color = KTextColor;
    text.alignment = {engine::ui::HorizontalAlignment::Left, engine::ui::VerticalAlignment::Middle};
    auto& rect = views::AddRect(parent, std::move(name), {KSwitchX, y}, KSwitchSize);
    // Grey picture and OFF caption are the look of a switch that is off; the subscription below
    // changes both with the state.
    auto& image = views::AddImage(rect.GetNode(), art, "button/grey");
    auto& state = views::AddText(rect.GetNode(), "state", "OFF", 48, {0, 4}, KSwitchSize);
    state.alignment = KCentred;
    // The caption is as large as the switch, so it is kept out of hit testing and leaves the taps
    // to the toggle.
    state.raycastTarget = false;
    auto& toggle = rect.GetNode().AddComponent<engine::ui::Toggle>();
    // Both sprites are looked up once and copied into the subscription, so a flip needs no art
    // kit. Missing art falls back to an empty sprite.
    const auto on = art.Sprite("button/green").value_or(engine::gfx::Sprite{});
    const auto off = art.Sprite("button/grey").value_or(engine::gfx::Sprite{});
    // The picture and caption are held weakly and checked separately, so a change that comes when
    // either is gone skips just that one. The view owns the subscription and disposes it in
    // OnDestroy.
    _switchLooks.Add(toggle.isOn.Subscribe(
        [picture = views::WeakOf(image), caption = views::WeakOf(state), on, off](bool isOn) {
            if (auto live = picture.lock()) live->sprite = isOn ? on : off;
            if (auto live = caption.lock()) live->SetText(isOn ? "ON" : "OFF");
        }));
    return toggle;
}

std::shared_ptr<engine::scene::Node> SettingsPopupView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("SettingsPopupView", KSortingOrder);
    auto& content = popups::AddPopupFrame(*root, art, KContentSize).GetNode();
    auto& view = root->AddComponent<SettingsPopupView>();

    auto& title = views::AddText(content, "titleText", "Settings", 80, {0, 530}, {800, 120});
    title.color = KTextColor;
    title.alignment = KCentred;
    auto& close = views::AddButton(content, art, "closeButton", "icon/close", "", {400, 590}, {120, 120});
    // The close button is handed over through SetCloseButton, unlike the other buttons, which get
    // a field of their own in this view.
    view.SetCloseButton(close);

    // Rows are 150 apart and 110 high, which leaves 40 between them; a fourth switch at the same
    // step would come at -130 and run into the "Rate us" button at -180.
    view._soundToggle = views::WeakOf(view.AddSwitch(content, art, "soundToggle", "Sound", 320));
    view._musicToggle = views::WeakOf(view.AddSwitch(content, art, "musicToggle", "Music", 170));
    view._vibrationToggle = views::WeakOf(view.AddSwitch(content, art, "vibrationToggle", "Vibration", 20));

    // The link buttons are 160 apart and 130 high, leaving 30 between neighbours.
    view._rateUsButton = views::WeakOf(
        views::AddButton(content, art, "rateUsButton", "button/orange", "Rate us", {0, -180}, KLinkButtonSize));
    view._feedbackButton = views::WeakOf(
        views::AddButton(content, art, "feedbackButton", "button/blue", "Feedback", {0, -340}, KLinkButtonSize));
    view._privacyPolicyButton = views::WeakOf(views::AddButton(content, art, "privacyPolicyButton", "button/grey",
                                                                 "Privacy Policy", {0, -500}, KLinkButtonSize));
    // Comes last, when all the widgets are in the tree.
    view.FindParts();
    return root;
}

}  // namespace settings
