/*
 * Builds the popup's node tree and turns the animator's named events into two typed streams.
 * Create makes the visual parts first, hands the content and dimmer to the animator, and then adds
 * the view component, which keeps references into that same tree. PlayOpen and Close only start an
 * animation. The matching finished stream fires later, when the end event comes back through
 * OnAnimationEvent, so code that must wait for the popup listens to the streams.
 */
#include "game/gameplay/element_discovered/element_discovered_popup_view.hpp"

#include "game/frame/popups/popup_animator.hpp"
#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace element_discovered {

using engine::gfx::Color;
using engine::gfx::Vec2;

namespace {

// Serves both as the alpha the dimmer is built with and as the value given to the animator, so the
// two can't drift apart.
constexpr float KDimmerAlpha = 0.85f;

}  // namespace

std::shared_ptr<engine::scene::Node> ElementDiscoveredPopupView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("ElementDiscoveredPopupView", KSortingOrder);
    // The dimmer takes every tap that misses the buttons, but closes nothing.
    auto& dimmer = views::AddImage(views::AddStretched(*root, std::string(popups::KRaycastBlockerName)).GetNode(),
                                    art, "dimmer/black", Color{0, 0, 0, KDimmerAlpha});
    auto& content = views::AddRect(*root, std::string(popups::KContentName), {}, {900, 1300});
    auto& panel = content.GetNode();
    views::AddImage(panel, art, "panel/default");
    views::AddCentredText(panel, "title", "New element discovered!", 64, {0, 540}, {800, 100}, Color::Black());
    auto& photo = views::AddPicture(panel, "elementPhoto", {0, 200}, {560, 460});
    auto& icon = views::AddPicture(panel, "elementIcon", {0, -110}, {180, 180});
    auto& name = views::AddCentredText(panel, "elementName", "", 72, {0, -250}, {800, 110}, Color::Black());
    auto& album = views::AddButton(panel, art, "albumButton", "button/blue", "Album", {-210, -470}, {380, 150});
    auto& play = views::AddButton(panel, art, "continueButton", "button/green", "Continue", {210, -470}, {380, 150});
    auto& arrow = hud::AddTutorialArrow(album.GetNode(), art, "tutorialArrow", {0, 150});

    auto& animator = popups::AddPopupAnimator(*root, content, dimmer,
                                              {KOpenAnimationTime, KCloseAnimationTime, KDimmerAlpha});

    // Parts is filled by position, so this list must follow the order of the struct's fields.
    // Swapping the two buttons, or the photo and the icon, would still compile.
    auto& view = root->AddComponent<ElementDiscoveredPopupView>(Parts{animator, album, play, photo, icon, name, arrow});
    view.FindParts();
    // The callback holds the view weakly: the subscription doesn't keep it alive, and an event
    // that comes after the view is gone is dropped.
    view._animatorEvents = animator.OnEvent().Subscribe([weak = views::WeakOf(view)](const std::string& event) {
        if (auto live = weak.lock()) live->OnAnimationEvent(event);
    });
    return root;
}

ElementDiscoveredPopupView::ElementDiscoveredPopupView(Parts parts)
    : _parts(parts), _albumButton(parts.albumButton), _continueButton(parts.continueButton) {}

void ElementDiscoveredPopupView::SetElementPhoto(engine::gfx::Sprite sprite) { _parts.elementPhoto.sprite = sprite; }
void ElementDiscoveredPopupView::SetElementIcon(engine::gfx::Sprite sprite) { _parts.elementIcon.sprite = sprite; }
void ElementDiscoveredPopupView::SetElementName(std::string name) { _parts.elementName.SetText(std::move(name)); }
void ElementDiscoveredPopupView::SetTutorialArrowVisible(bool visible) { _parts.tutorialArrow.SetActive(visible); }

void ElementDiscoveredPopupView::PlayOpen() { popups::PlayPopupOpen(_parts.animator); }

void ElementDiscoveredPopupView::Close() { popups::PlayPopupClose(_parts.animator); }

// Event names other than these two are ignored, so a clip may carry further events without
// disturbing either stream.
void ElementDiscoveredPopupView::OnAnimationEvent(const std::string& name) {
    if (name == popups::KOpenFinishedEvent) _openAnimationFinished.OnNext({});
    if (name == popups::KCloseFinishedEvent) _closeAnimationFinished.OnNext({});
}

// The subscription is made in Create, after construction, so it is still empty in a view that was
// built directly.
void ElementDiscoveredPopupView::OnDestroy() {
    if (_animatorEvents) _animatorEvents->Dispose();
}

}  // namespace element_discovered
