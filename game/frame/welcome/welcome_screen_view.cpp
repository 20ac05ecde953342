/*
 * Builds the welcome screen's node tree with the shared view builders and puts the view component
 * on its root, through which the play button is reached.
 */
#include "game/frame/welcome/welcome_screen_view.hpp"

#include "game/frame/views/view_builder.hpp"

namespace welcome {

namespace {

constexpr float KTitleFontSize = 140;

}  // namespace

std::shared_ptr<engine::scene::Node> WelcomeScreenView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("WelcomeScreenView", KSortingOrder);
    auto& canvasGroup = root->AddComponent<engine::scene::CanvasGroup>();

    auto& background = views::AddStretched(*root, "background");
    // The picture fills the screen, so it is kept from taking taps.
    views::AddImage(background.GetNode(), art, "background/welcome").raycastTarget = false;

    auto& title = views::AddText(*root, "titleText", "Fernwick", KTitleFontSize, {0, 520}, {1000, 220});
    title.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};

    // With y up from the centre, the button spans -660 to -460, well below the title's 410 to 630.
    auto& playButton = views::AddButton(*root, art, "playButton", "button/green", "Play", {0, -560}, {560, 200});

    // Added last because the view keeps references to the button and the canvas group, which
    // belong to the same tree.
    root->AddComponent<WelcomeScreenView>(playButton, canvasGroup);
    return root;
}

}  // namespace welcome
