#include "game/gameplay/element_discovered/element_discovered_popup_view.hpp"

#include "engine/ui/alpha.hpp"
#include "engine/ui/animation_clip.hpp"
#include "game/frame/controls/animator_hash.hpp"
#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace element_discovered {

using engine::gfx::Color;
using engine::gfx::Vec2;
using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

namespace {

constexpr const char* KOpenState = "Open";
constexpr const char* KIdleState = "Idle";
constexpr const char* KCloseState = "Close";
constexpr const char* KOpenFinishedEvent = "OpenAnimationFinished";
constexpr const char* KCloseFinishedEvent = "CloseAnimationFinished";
constexpr float KDimmerAlpha = 0.85f;
constexpr float KHiddenScale = 0.6f;

// A clip that scales the panel and fades the dimmer between the given ends.
std::shared_ptr<AnimationClip> PanelClip(float duration, AnimationCurve scale, AnimationCurve alpha,
                                         engine::scene::RectTransform& content, engine::ui::Image& dimmer,
                                         const char* endEvent) {
    auto clip = std::make_shared<AnimationClip>(duration, false);
    clip->AddCurve(std::move(scale), [panel = views::WeakOf(content)](float value) {
        if (auto rect = panel.lock()) rect->GetNode().GetTransform().SetLocalScale({value, value, 1});
    });
    clip->AddCurve(std::move(alpha), [image = views::WeakOf(dimmer)](float value) {
        if (auto live = image.lock()) engine::ui::SetAlpha(*live, value);
    });
    clip->AddEventAtEnd(endEvent);
    return clip;
}

engine::ui::Text& AddLabel(engine::scene::Node& parent, std::string name, float size, Vec2 position, Vec2 box) {
    auto& label = views::AddText(parent, std::move(name), "", size, position, box);
    label.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    label.color = Color::Black();
    return label;
}

engine::ui::Image& AddPicture(engine::scene::Node& parent, std::string name, Vec2 position, Vec2 size) {
    auto& image = views::AddRect(parent, std::move(name), position, size).GetNode().AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

}  // namespace

std::shared_ptr<engine::scene::Node> ElementDiscoveredPopupView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("ElementDiscoveredPopupView", KSortingOrder);
    // The dimmer takes every tap that misses the buttons, but closes nothing.
    auto& dimmer = views::AddImage(views::AddStretched(*root, std::string(popups::KRaycastBlockerName)).GetNode(),
                                    art, "dimmer/black", Color{0, 0, 0, KDimmerAlpha});
    auto& content = views::AddRect(*root, std::string(popups::KContentName), {}, {900, 1300});
    auto& panel = content.GetNode();
    views::AddImage(panel, art, "panel/default");
    AddLabel(panel, "title", 64, {0, 540}, {800, 100}).SetText("New element discovered!");
    auto& photo = AddPicture(panel, "elementPhoto", {0, 200}, {560, 460});
    auto& icon = AddPicture(panel, "elementIcon", {0, -110}, {180, 180});
    auto& name = AddLabel(panel, "elementName", 72, {0, -250}, {800, 110});
    auto& album = views::AddButton(panel, art, "albumButton", "button/blue", "Album", {-210, -470}, {380, 150});
    auto& play = views::AddButton(panel, art, "continueButton", "button/green", "Continue", {210, -470}, {380, 150});
    auto& arrow = hud::AddTutorialArrow(album.GetNode(), art, "tutorialArrow", {0, 150});
    arrow.GetTransform().SetLocalScale({1, -1, 1});  // pointing down at the button

    auto& animator = root->AddComponent<engine::ui::Animator>();
    animator.updateMode = engine::ui::AnimatorUpdateMode::UnscaledTime;
    animator.AddState(KOpenState, PanelClip(KOpenAnimationTime, {{0, KHiddenScale}, {0.35f, 1.05f}, {0.5f, 1}},
                                            {{0, 0}, {0.5f, KDimmerAlpha}}, content, dimmer, KOpenFinishedEvent));
    animator.AddState(KIdleState, std::make_shared<AnimationClip>(1.0f, true));
    animator.AddState(KCloseState, PanelClip(KCloseAnimationTime, {{0, 1}, {0.3f, KHiddenScale}},
                                             {{0, KDimmerAlpha}, {0.3f, 0}}, content, dimmer, KCloseFinishedEvent));
    animator.AddTransition({.from = KOpenState, .to = KIdleState, .conditions = {}, .exitTime = 1.0f});
    animator.AddTransition({.from = engine::ui::Animator::KAnyState,
                            .to = KCloseState,
                            .conditions = {engine::ui::AnimatorCondition::Trigger(controls::AnimatorHash::Close)},
                            .exitTime = std::nullopt});

    auto& view = root->AddComponent<ElementDiscoveredPopupView>(Parts{animator, album, play, photo, icon, name, arrow});
    view.FindParts();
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

void ElementDiscoveredPopupView::PlayOpen() {
    _parts.animator.ResetTrigger(controls::AnimatorHash::Close);
    _parts.animator.Play(KOpenState);
}

void ElementDiscoveredPopupView::Close() { _parts.animator.SetTrigger(controls::AnimatorHash::Close); }

void ElementDiscoveredPopupView::OnAnimationEvent(const std::string& name) {
    if (name == KOpenFinishedEvent) _openAnimationFinished.OnNext({});
    if (name == KCloseFinishedEvent) _closeAnimationFinished.OnNext({});
}

void ElementDiscoveredPopupView::OnDestroy() {
    if (_animatorEvents) _animatorEvents->Dispose();
}

}  // namespace element_discovered
