/*
 * Builds the consent popup's node tree in code: a canvas root with the shared popup frame, the
 * view component, the notice text and the accept button. The view keeps only weak references to
 * its text and buttons, so its accessors return null once those are gone.
 */
#include "game/frame/consent/gdpr_popup_view.hpp"

#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace consent {

namespace {

// Above the game's popups: nothing else may be used before consent.
constexpr int KSortingOrder = 850;

constexpr const char* KNotice =
    "<b>Welcome to Fernwick!</b>\n\n"
    "We use your device's identifiers to show ads and to count how the game is played, "
    "so we can keep it free and make it better. Read our "
    "<link=\"https://fernwick.example/privacy\"><color=#2E7D32>Privacy Policy</color></link> and "
    "<link=\"https://fernwick.example/terms\"><color=#2E7D32>Terms of Use</color></link>.\n\n"
    "By tapping Accept you agree to them.";

}  // namespace

std::shared_ptr<engine::scene::Node> GdprPopupView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("GdprPopupView", KSortingOrder);
    auto& content = popups::AddPopupFrame(*root, art, {940, 1100});
    auto& view = root->AddComponent<GdprPopupView>();
    // Runs after the frame has been added and before the blocker and blur images are used; keep
    // this order.
    view.FindParts();
    // Shown plainly, without the open animation: the dimmer and blur sit at their open alpha.
    view.RaycastBlockerImage()->color.a = 0.85f;
    view.BlurImage()->color.a = 0.3f;

    auto& text = views::AddText(content.GetNode(), "text", KNotice, 44, {0, 120}, {840, 760});
    text.color = engine::gfx::Color::Black();
    // Lets the text take pointer hits, which the button added to its node below needs to report
    // taps on links.
    text.raycastTarget = true;
    view._text = views::WeakOf(text);
    view._textButton = views::WeakOf(text.GetNode().AddComponent<engine::ui::Button>());
    view._acceptButton = views::WeakOf(
        views::AddButton(content.GetNode(), art, "acceptButton", "button/green", "Accept", {0, -420}, {480, 150}));
    return root;
}

}  // namespace consent
