/*
 * Builds the level-won panel's node tree in code, then drives its sparkle fades and its closing
 * animation. WinLevelView::Create lays out the root's layers, calls each sub-panel's own Create,
 * and gathers references to the results in the Parts of one view component. Those references don't
 * own anything, so the view is usable only while the tree under the returned root lives. On
 * closing, Close fires the animator's trigger, the close clip raises its end event, and the
 * subscription made in Create passes that on to the view's subject.
 */
#include "game/progression/level_won/win_level_view.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/ui/alpha.hpp"
#include "engine/ui/animation_clip.hpp"
#include "game/frame/controls/animator_hash.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/frame/views/view_tweens.hpp"

namespace level_won {

using engine::gfx::Color;
using engine::gfx::Vec2;

namespace {

constexpr const char* KIdleState = "Idle";
constexpr const char* KCloseState = "Close";
// Added to the close clip and compared in the event subscription; both uses must keep the same
// text, or the end of closing is never announced.
constexpr const char* KCloseFinishedEvent = "CloseAnimationFinished";
const Vec2 KSubPanelSize{900, 1200};
// Alpha 0, so the layer starts clear and shows nothing until its alpha is raised.
const Color KBlurTint{0.85f, 0.9f, 1.0f, 0.0f};
constexpr float KTitleSize = 72;
constexpr float KNameSize = 48;
// Where the sparkles twinkle, around the sub-panels' edges.
constexpr std::array<Vec2, 6> KSparkles{{{-440, 560}, {430, 520}, {-470, -20}, {470, 80}, {-420, -660}, {440, -620}}};
constexpr float KSparkleSize = 120;
const Color KSparkleColor = Color::FromRgb(0xFFE36B);

// Returns the rect rather than the node because the sub-panel's Parts keep it as the thing to
// slide. Centred on (0, -60), a 900 by 1200 panel spans x from -450 to 450 and y from -660 to 540,
// which is the edge the sparkle positions follow.
engine::scene::RectTransform& AddSubPanel(engine::scene::Node& parent, std::string name, engine::assets::ArtKit& art) {
    auto& rect = views::AddRect(parent, std::move(name), {0, -60}, KSubPanelSize);
    views::AddImage(rect.GetNode(), art, "panel/default");
    return rect;
}

// Black suits the light panel; the label is returned by reference so that a caller can override
// this, as the "LIVE" ribbon does with white.
engine::ui::Text& AddLabel(engine::scene::Node& parent, std::string name, std::string text, float size, Vec2 position,
                           Vec2 box) {
    auto& label = views::AddText(parent, std::move(name), std::move(text), size, position, box);
    label.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    label.color = Color::Black();
    return label;
}

// The image starts without a sprite, which is set once the content is known. Keeping the aspect
// fits sprites of differing shapes into the same box, and with raycasts off the picture takes no
// presses.
engine::ui::Image& AddPicture(engine::scene::Node& parent, std::string name, Vec2 position, Vec2 size) {
    auto& rect = views::AddRect(parent, std::move(name), position, size);
    auto& image = rect.GetNode().AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

}  // namespace

LevelRewardView& LevelRewardView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art) {
    auto& rect = AddSubPanel(parent, "levelRewardView", art);
    auto& node = rect.GetNode();
    AddLabel(node, "title", "Level complete!", KTitleSize, {0, 480}, {800, 120});
    auto& image = AddPicture(node, "rewardImage", {0, 200}, {320, 320});
    auto& amount = AddLabel(node, "rewardAmountText", "0", 110, {0, -60}, {600, 140});
    auto& next = views::AddButton(node, art, "nextButton", "button/green", "Next", {0, -290}, {480, 150});
    auto& twice = views::AddButton(node, art, "getDoubleButton", "button/orange", "x2 for a video", {0, -470},
                                    {560, 150});
    // Parts is filled by position: the two buttons share a type, so swapping them would still
    // compile and exchange their roles.
    return node.AddComponent<LevelRewardView>(Parts{rect, next, twice, image, amount});
}

WallpaperUnlockedView& WallpaperUnlockedView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art) {
    auto& rect = AddSubPanel(parent, "wallpaperUnlockedView", art);
    auto& node = rect.GetNode();
    auto& title = AddLabel(node, "wallpaperGroupTitle", KOneTitle, KTitleSize, {0, 480}, {800, 120});
    auto& simpleImage = AddPicture(node, "simpleWallpaperImage", {-200, 120}, {340, 560});
    auto& simpleName = AddLabel(node, "simpleWallpaperName", "", KNameSize, {-200, -200}, {400, 80});
    // The live picture, name and ribbon hang under one node so that they can be shown or hidden
    // together. Their positions are relative to it: the picture at x 0 lands at x 200 on the
    // panel, mirroring the simple one at -200.
    auto& live = views::AddRect(node, "liveWallpaperContainer", {200, 0}, {400, 800}).GetNode();
    auto& liveImage = AddPicture(live, "liveWallpaperImage", {0, 120}, {340, 560});
    auto& liveName = AddLabel(live, "liveWallpaperName", "", KNameSize, {0, -200}, {400, 80});
    auto& label = views::AddRect(live, "liveLabelGameObject", {0, 360}, {160, 60}).GetNode();
    views::AddImage(label, art, "ribbon/default").raycastTarget = false;
    AddLabel(label, "label", "LIVE", 36, {}, {160, 60}).color = Color::White();
    auto& next = views::AddButton(node, art, "nextButton", "button/green", "Next", {0, -330}, {480, 150});
    auto& album = views::AddButton(node, art, "wallpaperAlbumButton", "button/blue", "Album", {0, -500}, {480, 150});
    // Several neighbours here share a type (three texts, two images, two nodes, two buttons), so
    // their order must follow the declaration of Parts; the compiler won't notice a swap.
    return node.AddComponent<WallpaperUnlockedView>(
        Parts{rect, title, simpleName, liveName, simpleImage, liveImage, live, label, next, album});
}

UpgradeUnlockedView& UpgradeUnlockedView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                                 engine::tween::TweenManager& tweens) {
    auto& rect = AddSubPanel(parent, "upgradeUnlockedView", art);
    auto& node = rect.GetNode();
    AddLabel(node, "title", "Upgrade unlocked!", KTitleSize, {0, 480}, {800, 120});
    auto& image = AddPicture(node, "targetImage", {0, 210}, {300, 300});
    auto& description = AddLabel(node, "targetDescriptionText", "", 60, {0, -20}, {800, 100});
    auto& badge = hud::TargetProgressView::Create(node, "targetProgress", {0, -160}, {600, 130}, true, art, tweens);
    badge.GetParts().targetText->color = Color::Black();  // on the light panel, not over the scene
    auto& next = views::AddButton(node, art, "nextButton", "button/green", "Next", {0, -400}, {480, 150});
    return node.AddComponent<UpgradeUnlockedView>(Parts{rect, badge, description, image, next});
}

std::shared_ptr<engine::scene::Node> WinLevelView::Create(engine::assets::ArtKit& art,
                                                          engine::tween::TweenManager& tweens) {
    auto root = views::CreateCanvasRoot("WinLevelView", KSortingOrder);
    auto& background = views::AddStretched(*root, "backgroundImage").GetNode().AddComponent<engine::ui::Image>();
    auto& blur = views::AddStretched(*root, "blurImage").GetNode();
    auto& blurImage = views::AddImage(blur, art, "dimmer/black", KBlurTint);
    std::vector<engine::ui::Image*> particles;
    for (size_t i = 0; i < KSparkles.size(); ++i) {
        auto& sparkle = views::AddRect(*root, "particles" + std::to_string(i), KSparkles[i],
                                       {KSparkleSize, KSparkleSize})
                            .GetNode();
        // Starts clear, so no sparkle is seen before the first fade-in.
        auto& glow = views::AddImage(sparkle, art, "particle/star", KSparkleColor.WithAlpha(0));
        glow.raycastTarget = false;
        particles.push_back(&glow);
    }
    auto& coins = hud_coins::HudCoinsView::Create(*root, "hudCoinsView", {0, 820}, art, tweens);
    auto& reward = LevelRewardView::Create(*root, art);
    auto& wallpaper = WallpaperUnlockedView::Create(*root, art);
    auto& upgrade = UpgradeUnlockedView::Create(*root, art, tweens);

    // The closing animation only marks time: the sub-panels are gone by then and the
    // background fades afterwards; its length is the pause before the next level.
    auto idle = std::make_shared<engine::ui::AnimationClip>(1.0f, true);
    auto close = std::make_shared<engine::ui::AnimationClip>(KCloseAnimationTime, false);
    close->AddEventAtEnd(KCloseFinishedEvent);
    auto& animator = root->AddComponent<engine::ui::Animator>();
    // On unscaled time the close clip reaches its end event even while the game's time scale is
    // zero.
    animator.updateMode = engine::ui::AnimatorUpdateMode::UnscaledTime;
    animator.AddState(KIdleState, idle);
    animator.AddState(KCloseState, close);
    // Idle to Close is the only transition; nothing leads back, which is why Close() puts the
    // animator in Idle itself.
    animator.AddTransition({.from = KIdleState,
                            .to = KCloseState,
                            .conditions = {engine::ui::AnimatorCondition::Trigger(controls::AnimatorHash::Close)},
                            .exitTime = std::nullopt});

    // Relies on CreateCanvasRoot having put a Canvas on the root, since the pointer is
    // dereferenced directly.
    auto& view = root->AddComponent<WinLevelView>(Parts{*root->GetComponent<engine::scene::Canvas>(), animator, coins,
                                                        background, blurImage, reward, wallpaper, upgrade,
                                                        std::move(particles)},
                                                  tweens);
    // The callback holds the view weakly, so the subscription doesn't keep it alive, and an event
    // arriving after the view is gone does nothing.
    view._animatorEvents = animator.OnEvent().Subscribe([weak = views::WeakOf(view)](const std::string& name) {
        if (auto live = weak.lock(); live && name == KCloseFinishedEvent) live->OnCloseAnimationFinished();
    });
    return root;
}

// Each call with true restarts the sparkles from clear, even if the panel was already showing;
// hiding leaves the current fade as it is.
void WinLevelView::SetVisible(bool visible) {
    GetNode().SetActive(visible);
    if (visible) FadeInParticles();
}

void WinLevelView::FadeInParticles() {
    for (auto* particle : _parts.particles) engine::ui::SetAlpha(*particle, 0);
    FadeParticles(KParticlesAlpha, KParticlesFadeInTime);
}

// Unlike the fade-in, this sets no starting alpha, so closing midway through a fade-in dims the
// sparkles from where they are without a jump.
void WinLevelView::FadeOutParticles() { FadeParticles(0, KParticlesFadeOutTime); }

void WinLevelView::FadeParticles(float alpha, double duration) {
    // The old fade has to go first, or two fades would write the same alphas. The member is
    // emptied before Dispose runs, so it never refers to a fade already disposed.
    if (_particlesFade) std::exchange(_particlesFade, nullptr)->Dispose();
    auto fade = _tweens.CreateSequence();
    // Joined tweens run side by side, so the whole fade lasts `duration`, not six times that.
    for (auto* particle : _parts.particles) fade.Join(views::AlphaTo(_tweens, views::WeakOf(*particle), alpha, duration));
    // With false, disposing leaves the alphas where they stand instead of jumping to the fade's
    // end.
    _particlesFade = tweens::ToDisposable(fade, false);
}

// The panel is reused for every level, so after an earlier win the animator may still be in Close.
// Playing Idle first puts it where the trigger's transition starts; without that, a second closing
// would not play and its end event would not come.
void WinLevelView::Close() {
    _parts.animator.Play(KIdleState);
    _parts.animator.SetTrigger(controls::AnimatorHash::Close);
    FadeOutParticles();
}

// The tween manager is held by reference and can outlast the view, so a running fade is stopped
// here. Both members may be null, the fade for instance when the panel was never shown.
void WinLevelView::OnDestroy() {
    if (_animatorEvents) _animatorEvents->Dispose();
    if (_particlesFade) std::exchange(_particlesFade, nullptr)->Dispose();
}

}  // namespace level_won
