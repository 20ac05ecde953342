/*
 * Assembles the node tree of one board element and turns simple calls into animator, renderer and
 * particle settings. The root carries position, sorting and visibility, while the picture child is
 * what pulses and takes the touches. Create sets up the renderers before it adds the view, because
 * the constructor reads their colours, and then stores the sorting and mask settings that
 * ResetForSpawn puts back. Pointer events leave through three streams, and nothing here reacts to
 * them.
 */
#include "game/gameplay/elements/element_view.hpp"

#include "engine/input/circle_collider_2d.hpp"
#include "engine/ui/animation_clip.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/line_renderer.hpp"
#include "engine/ui/particle_system.hpp"
#include "engine/ui/sorting_group.hpp"

namespace elements {

namespace {

using engine::gfx::Vec2;
using engine::gfx::Vec3;
using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;
using engine::ui::AnimatorCondition;

constexpr float KLineWidth = 0.28f;
// The collider is a little smaller than the picture, so a diagonal drag does not
// brush the two orthogonal neighbours on its way.
constexpr float KColliderRadius = 0.4f;

// A clip that scales the picture node through the given keys.
std::shared_ptr<AnimationClip> ScaleClip(const std::weak_ptr<engine::scene::Node>& picture, float duration,
                                         bool looping, std::initializer_list<engine::ui::Keyframe> keys) {
    auto clip = std::make_shared<AnimationClip>(duration, looping);
    // The node is held weakly, so a clip never keeps it alive and does nothing once it is gone.
    // Only the picture is scaled, which leaves the root's own scale, the backdrop and the link
    // line alone.
    clip->AddCurve(AnimationCurve(keys), [picture](float scale) {
        if (auto node = picture.lock()) node->GetTransform().SetLocalScale({scale, scale, 1});
    });
    return clip;
}

void AddAnimations(engine::ui::Animator& animator, const std::shared_ptr<engine::scene::Node>& picture) {
    // Idle actively holds the scale at 1. Without that key, a pulse interrupted at 1.16 would have
    // nothing to bring the picture back to its normal size.
    animator.AddState("Idle", ScaleClip(picture, 0.1f, true, {{0, 1}}));
    // The first and last keys are both 1.08, so the loop restarts without a jump; the peak of 1.16
    // falls halfway, at 0.3.
    animator.AddState("Selected", ScaleClip(picture, 0.6f, true, {{0, 1.08f}, {0.3f, 1.16f}, {0.6f, 1.08f}}));
    animator.AddState("Evolve", ScaleClip(picture, 0.3f, false, {{0, 1}, {0.12f, 1.3f}, {0.3f, 1}}));
    const std::string selected = ElementView::SelectedHash;
    animator.AddTransition({"Idle", "Selected", {AnimatorCondition::IsTrue(selected)}, std::nullopt});
    animator.AddTransition({"Selected", "Idle", {AnimatorCondition::IsFalse(selected)}, std::nullopt});
    animator.AddTransition(
        {engine::ui::Animator::KAnyState, "Evolve", {AnimatorCondition::Trigger(ElementView::EvolveHash)}, {}});
    // The 1.0 lets the pop play to its end before either way out is taken. Exactly one of the two
    // conditions holds at that point, so the element returns to the look that matches the flag
    // then, even if the selection changed during the pop.
    animator.AddTransition({"Evolve", "Selected", {AnimatorCondition::IsTrue(selected)}, 1.0f});
    animator.AddTransition({"Evolve", "Idle", {AnimatorCondition::IsFalse(selected)}, 1.0f});
}

// Spanning `worldSize`; a picture painted for that size keeps the camera's pixels
// per unit instead, a fraction of a pixel off, and is shown pixel for pixel.
engine::gfx::Sprite Sized(engine::gfx::Sprite sprite, float worldSize, float pixelsPerUnit) {
    // An empty picture or a size of zero or less is passed through unchanged, which also keeps the
    // division below away from zero.
    if (!sprite.IsValid() || worldSize <= 0) return sprite;
    // With 1.8 units at 71 pixels per unit, 127.8 rounds to 128: a picture 128 wide keeps 71 and
    // spans about 1.803 units. One 256 wide gets 256 / 1.8, about 142.2, and spans 1.8 units. Only
    // the width is compared; the height follows from the same pixels per unit.
    const bool paintedForIt = sprite.rect.width == static_cast<int>(std::lround(worldSize * pixelsPerUnit));
    sprite.pixelsPerUnit = paintedForIt ? pixelsPerUnit : static_cast<float>(sprite.rect.width) / worldSize;
    return sprite;
}

}  // namespace

std::shared_ptr<engine::scene::Node> ElementView::Create(const ElementViewLook& look) {
    auto root = engine::scene::Node::Create("ElementView");
    root->SetActive(false);
    auto& sortingGroup = root->AddComponent<engine::ui::SortingGroup>();
    auto& animator = root->AddComponent<engine::ui::Animator>();

    auto line = root->CreateChild("lineRenderer");
    auto& lineRenderer = line->AddComponent<engine::ui::LineRenderer>();
    lineRenderer.width = KLineWidth;
    lineRenderer.color = look.lineColor;
    // Inside the sorting group the trail (-2) lies below the line (-1), and both lie below the
    // picture (1).
    lineRenderer.sortingOrder = -1;
    line->SetActive(false);

    auto background = root->CreateChild("backgroundSprite");
    auto& backgroundSprite = background->AddComponent<engine::ui::SpriteRenderer>();
    // By the look's defaults the backdrop is 1.8 x 1.15 = 2.07 units wide, so it shows as a rim
    // around the picture.
    backgroundSprite.sprite = Sized(look.background, look.pictureSize * look.backgroundScale, look.pixelsPerUnit);
    backgroundSprite.color = engine::gfx::Color::White().WithAlpha(0.35f);

    auto picture = root->CreateChild(KPictureNode);
    auto& elementSprite = picture->AddComponent<engine::ui::SpriteRenderer>();
    elementSprite.sortingOrder = 1;
    auto& collider = picture->AddComponent<engine::input::CircleCollider2D>();
    // A picture size of 1.8 gives a radius of 0.72, so the touch area is 1.44 units across.
    collider.radius = look.pictureSize * KColliderRadius;

    auto trail = root->CreateChild("particlesTrail");
    auto& particles = trail->AddComponent<engine::ui::ParticleSystem>();
    particles.sprite = look.trail;
    particles.playOnAwake = false;
    particles.sortingOrder = -2;
    auto& settings = particles.Settings();
    // At 40 particles a second, each living 0.4 seconds, about 16 are alive at a time.
    settings.rateOverTime = 40;
    settings.startLifetime = 0.4f;
    settings.startSpeed = 0.4f;
    settings.startSize = 0.35f;
    settings.alphaAtDeath = 0;
    // In world space the particles stay where they were emitted while the element moves on, which
    // is what draws a trail behind it.
    settings.simulationSpace = engine::ui::SimulationSpace::World;

    AddAnimations(animator, picture);
    auto& view = root->AddComponent<ElementView>(
        Parts{&sortingGroup, &animator, &backgroundSprite, &elementSprite, &lineRenderer, &particles}, look);
    view.RememberTemplateSettings();
    return root;
}

// The colours the renderers have at this moment become the authored ones that SetAlpha scales, so
// they must be set before the view is made.
ElementView::ElementView(Parts parts, const ElementViewLook& look)
    : _parts(parts),
      _pictureSize(look.pictureSize),
      _pixelsPerUnit(look.pixelsPerUnit),
      _defaultBackgroundColor(parts.backgroundSprite->color),
      _defaultSpriteColor(parts.elementSprite->color) {}

Vec2 ElementView::Position() const {
    const Vec3 position = GetNode().GetTransform().Position();
    return {position.x, position.y};
}

void ElementView::SetPosition(Vec2 position) { GetNode().GetTransform().SetPosition({position.x, position.y, 0}); }

void ElementView::SetSelected(bool selected) { _parts.animator->SetBool(SelectedHash, selected); }

void ElementView::TriggerEvolveAnimation() { _parts.animator->SetTrigger(EvolveHash); }

void ElementView::SetLinePositions(Vec2 startPosition, Vec2 endPosition) {
    // The line's node is a child of the moving root; world space keeps both ends at the given
    // positions whatever the root's transform is.
    _parts.lineRenderer->useWorldSpace = true;
    _parts.lineRenderer->SetPositions({{startPosition.x, startPosition.y, 0}, {endPosition.x, endPosition.y, 0}});
}

void ElementView::SetLineVisible(bool visible) { _parts.lineRenderer->GetNode().SetActive(visible); }

bool ElementView::LineVisible() const { return _parts.lineRenderer->GetNode().ActiveSelf(); }

void ElementView::SetTrailVisible(bool visible) {
    if (visible) {
        _parts.particlesTrail->Play();
    } else {
        _parts.particlesTrail->Stop();
    }
}

bool ElementView::TrailVisible() const { return _parts.particlesTrail->IsPlaying(); }

// Works from the authored colours, not the current ones, so repeated calls don't add up: setting
// 0.5 twice leaves the backdrop at 0.35 x 0.5 = 0.175 both times. The line and the trail are not
// faded.
void ElementView::SetAlpha(float alpha) {
    _alpha = alpha;
    _parts.backgroundSprite->color = _defaultBackgroundColor.WithAlpha(_defaultBackgroundColor.a * alpha);
    _parts.elementSprite->color = _defaultSpriteColor.WithAlpha(_defaultSpriteColor.a * alpha);
}

void ElementView::SetVisible(bool visible) { GetNode().SetActive(visible); }

void ElementView::SetMaskInteraction(engine::ui::SpriteMaskInteraction interaction) {
    _parts.backgroundSprite->maskInteraction = interaction;
    _parts.elementSprite->maskInteraction = interaction;
}

void ElementView::SetElementSprite(const engine::gfx::Sprite& sprite) {
    // Every picture spans the same world size, whatever its pixel size.
    _parts.elementSprite->sprite = Sized(sprite, _pictureSize, _pixelsPerUnit);
}

const engine::gfx::Sprite& ElementView::ElementSprite() const { return _parts.elementSprite->sprite; }

// Orders the element as a whole against others; the order of its own parts within the group stays
// the same.
void ElementView::SetSortingOrder(int order) { _parts.sortingGroup->sortingOrder = order; }

int ElementView::SortingOrder() const { return _parts.sortingGroup->sortingOrder; }

// Must run before anything changes these settings, since whatever is found here is what each spawn
// restores. The picture's mask setting stands for the backdrop's too, as SetMaskInteraction writes
// both.
void ElementView::RememberTemplateSettings() {
    _originalSortingLayer = _parts.sortingGroup->sortingLayerName;
    _originalSortingOrder = _parts.sortingGroup->sortingOrder;
    _originalMaskInteraction = _parts.elementSprite->maskInteraction;
}

void ElementView::ResetForSpawn() {
    SetLineVisible(false);
    GetNode().GetTransform().SetLocalScale({1, 1, 1});
    _parts.sortingGroup->sortingLayerName = _originalSortingLayer;
    _parts.sortingGroup->sortingOrder = _originalSortingOrder;
    SetMaskInteraction(_originalMaskInteraction);
    SetTrailVisible(false);
    // Particles left from the previous use lie in world space and could otherwise still show at
    // the old place.
    _parts.particlesTrail->Clear();
}

void ElementView::OnPointerDown(const engine::input::WorldPointerEvent&) { _onMouseDown.OnNext({}); }
void ElementView::OnPointerUp(const engine::input::WorldPointerEvent&) { _onMouseUp.OnNext({}); }
void ElementView::OnPointerEnter(const engine::input::WorldPointerEvent&) { _onMouseEnter.OnNext({}); }

}  // namespace elements
