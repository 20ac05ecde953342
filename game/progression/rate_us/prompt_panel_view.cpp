/*
 * Builds the rating and feedback panels from one shared layout, which differs between them only in
 * root name, view type and texts. Each Create() goes through CreatePanel(), which makes the root,
 * adds the concrete view to it and lets Fill() add the contents.
 */
#include "game/progression/rate_us/prompt_panel_view.hpp"

#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace rate_us {

namespace {

using engine::gfx::Color;

constexpr engine::gfx::Vec2 KContentSize{900, 900};
constexpr engine::gfx::Vec2 KButtonSize{360, 140};
const Color KTextColor = Color::FromRgb(0x4A3B2A);

}  // namespace

std::shared_ptr<engine::scene::Node> PromptPanelView::CreateRoot(std::string name) {
    return views::CreateCanvasRoot(std::move(name), KSortingOrder);
}

// Takes the view as its base type, so one non-template body serves both panels.
void PromptPanelView::Fill(PromptPanelView& view, engine::scene::Node& root, engine::assets::ArtKit& art,
                           const Texts& texts) {
    auto& content = popups::AddPopupFrame(root, art, KContentSize).GetNode();
    // Both texts share one colour and alignment, so the loop runs over their addresses and styles
    // the components in place.
    for (auto* text : {&views::AddText(content, "titleText", texts.title, 72, {0, 320}, {800, 120}),
                       &views::AddText(content, "messageText", texts.message, 50, {0, 60}, {780, 320})}) {
        text->color = KTextColor;
        text->alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    }
    view.SetCloseButton(views::AddButton(content, art, "closeButton", "icon/close", "", {400, 410}, {120, 120}));
    // The view keeps weak handles to both buttons, and YesButton() and NoButton() dereference them
    // directly, so call those only while the panel's nodes exist. The button centres are 400 apart
    // and each is 360 wide, which leaves a gap of 40.
    view._yesButton = views::WeakOf(
        views::AddButton(content, art, "yesButton", "button/green", texts.yes, {200, -300}, KButtonSize));
    view._noButton = views::WeakOf(
        views::AddButton(content, art, "noButton", "button/grey", texts.no, {-200, -300}, KButtonSize));
    view.FindParts();
}

// The four strings fill Texts in declaration order: title, message, yes, no. Swapping the last two
// would swap the labels but not what the buttons do.
std::shared_ptr<engine::scene::Node> RateUsPanelView::Create(engine::assets::ArtKit& art) {
    return CreatePanel<RateUsPanelView>(
        art, "RateUsPanelView",
        {"Enjoying Fernwick?", "If you like the game, a rating in the store helps it grow.", "Yes!", "Not really"});
}

std::shared_ptr<engine::scene::Node> GiveFeedbackPanelView::Create(engine::assets::ArtKit& art) {
    return CreatePanel<GiveFeedbackPanelView>(
        art, "GiveFeedbackPanelView",
        {"Help us do better", "Tell us what would make Fernwick more fun for you.", "Send mail", "No, thanks"});
}

}  // namespace rate_us
