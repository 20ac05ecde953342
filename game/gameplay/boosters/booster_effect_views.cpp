/*
 * Builds the node trees of the butterfly, the falling seed and the lightning bolt. The butterfly
 * and the bolt also get an animator with one looping clip, which writes its curve to the wings'
 * width or the bolt's alpha. Those clips hold only weak handles to what they animate.
 */
#include "game/gameplay/boosters/booster_effect_views.hpp"

#include "engine/ui/alpha.hpp"
#include "engine/scene/weak_handle.hpp"
#include "engine/ui/animator.hpp"

namespace boosters {

namespace {

using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

// Widths and the seed's offset are in world units at scale 1. The two times each cover a whole
// cycle, there and back, so the wings are narrowest at 0.12, half of 0.24.
constexpr float KButterflyWidth = 1.6f;
constexpr float KCarriedSeedWidth = 0.7f;
constexpr engine::gfx::Vec3 KCarriedSeedOffset{0, -0.6f, 0};
constexpr float KSeedWidth = 0.7f;
constexpr float KLightningWidth = 1.7f;
constexpr float KFlapTime = 0.24f;
constexpr float KFlickerTime = 0.12f;

// A picture the kit does not have becomes an empty sprite, so the effect is still built and can
// run without its art.
engine::ui::SpriteRenderer& AddSprite(engine::scene::Node& node, engine::assets::ArtKit& art, const std::string& id,
                                      float width, int sortingOrder) {
    auto& renderer = node.AddComponent<engine::ui::SpriteRenderer>();
    renderer.sprite = art.Sprite(id).value_or(engine::gfx::Sprite{}).WithWorldWidth(width);
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

// A looping clip on `animator` that writes its curve through `setter`.
void Loop(engine::ui::Animator& animator, float duration, AnimationCurve curve, AnimationClip::Setter setter) {
    // The clip restarts when it ends, so a curve should finish on the value it starts with, as 1,
    // 0.35, 1 does for the wings; otherwise the picture would jump at each restart.
    auto clip = std::make_shared<AnimationClip>(duration, true);
    clip->AddCurve(std::move(curve), std::move(setter));
    animator.AddState("Loop", clip);
}

}  // namespace

std::shared_ptr<engine::scene::Node> EvolveButterflyView::Create(engine::assets::ArtKit& art) {
    auto root = engine::scene::Node::Create("EvolveButterflyView");
    // The group lets the whole butterfly be ordered as one through SetSortingOrder, while the
    // orders 1 and 2 given to the sprites below only rank the seed over the wings.
    auto& group = root->AddComponent<engine::ui::SortingGroup>();
    auto wings = root->CreateChild("butterflySprite");
    AddSprite(*wings, art, "icon/butterfly", KButterflyWidth, 1);
    // The wings beat by squeezing the picture across.
    Loop(root->AddComponent<engine::ui::Animator>(), KFlapTime, {{0, 1}, {KFlapTime / 2, 0.35f}, {KFlapTime, 1}},
         [weak = std::weak_ptr<engine::scene::Node>(wings)](float width) {
             // Scales the wings' node and not the root, so the beat neither squeezes the seed,
             // which is a sibling, nor overwrites the scale set with SetScale. At root scale 2 the
             // wings narrow to 2 x 0.35 = 0.7 while the seed stays at 2. A strong pointer here
             // would let the clip keep the node alive.
             if (auto node = weak.lock()) node->GetTransform().SetLocalScale({width, 1, 1});
         });
    auto seed = root->CreateChild("evolveSeed");
    seed->GetTransform().SetLocalPosition(KCarriedSeedOffset);
    auto& seedRenderer = AddSprite(*seed, art, "icon/seed", KCarriedSeedWidth, 2);
    root->AddComponent<EvolveButterflyView>(Parts{group, seedRenderer});
    return root;
}

std::shared_ptr<engine::scene::Node> EvolveButterflySeedView::Create(engine::assets::ArtKit& art) {
    auto root = engine::scene::Node::Create("EvolveButterflySeedView");
    auto& renderer = AddSprite(*root, art, "icon/seed", KSeedWidth, KSortingOrder);
    root->AddComponent<EvolveButterflySeedView>(renderer);
    return root;
}

// Undoes the scale and alpha left by the previous use. The position stays as it was, so whoever
// takes the seed next has to place it.
void EvolveButterflySeedView::ResetView() {
    Transform().SetLocalScale({1, 1, 1});
    engine::ui::SetAlpha(_spriteRenderer, 1);
}

std::shared_ptr<engine::scene::Node> CombineLightningView::Create(engine::assets::ArtKit& art) {
    auto root = engine::scene::Node::Create("CombineLightningView");
    auto& bolt = AddSprite(*root, art, "icon/lightning", KLightningWidth, KSortingOrder);
    // The loop keeps writing the bolt's alpha, between 1 and 0.8, so an alpha set from elsewhere
    // does not last while it plays; SetVisible is the way to hide the bolt.
    Loop(root->AddComponent<engine::ui::Animator>(), KFlickerTime, {{0, 1}, {KFlickerTime / 2, 0.8f}, {KFlickerTime, 1}},
         [weak = engine::scene::MakeWeak(bolt)](float alpha) {
             // The bolt's renderer sits on the same node as the animator, so a strong handle would
             // make the node keep itself alive through its own clip.
             if (auto renderer = weak.lock()) engine::ui::SetAlpha(*renderer, alpha);
         });
    root->AddComponent<CombineLightningView>();
    return root;
}

}  // namespace boosters
