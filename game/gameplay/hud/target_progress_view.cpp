/*
 * Builds the progress badge and runs its two animations. Create lays out the nodes and hands them
 * to the component as Parts; SetTargetProgress writes the text, moves the glow at once and lets
 * the fill catch up by a tween, while PunchScale bumps the icon and the text. Each animation has
 * its own handle, disposed before a successor starts and in OnDestroy, so a new progress value
 * does not cut a punch short.
 */
#include "game/gameplay/hud/target_progress_view.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/tweens/scale_tweens.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/frame/views/view_builder.hpp"

namespace hud {

using engine::gfx::Vec2;

namespace {

// Together with the delay, the bar arrives half a second after the glow: 0.25 s of waiting, then
// 0.25 s of moving.
constexpr double KFillDuration = 0.25;
constexpr double KFillDelay = 0.25;
constexpr float KPunchStrength = 0.2f;
constexpr double KPunchDuration = 0.3;
constexpr int KPunchVibrato = 10;

// Glow and fill share this setup, so the same fill amount covers the same stretch of both bars.
engine::ui::Image& AddBar(engine::scene::Node& parent, std::string name, Vec2 position, Vec2 size,
                          engine::assets::ArtKit& art, const std::string& sprite, engine::gfx::Color color) {
    auto& rect = views::AddRect(parent, std::move(name), position, size);
    auto& image = views::AddImage(rect.GetNode(), art, sprite, color);
    image.type = engine::ui::ImageType::Filled;
    image.fillMethod = engine::ui::FillMethod::Horizontal;
    image.raycastTarget = false;
    return image;
}

}  // namespace

TargetProgressView& TargetProgressView::Create(engine::scene::Node& parent, std::string name, Vec2 position, Vec2 size,
                                               bool withText, engine::assets::ArtKit& art,
                                               engine::tween::TweenManager& tweens) {
    auto& root = views::AddRect(parent, std::move(name), position, size).GetNode();
    auto& canvasGroup = root.AddComponent<engine::scene::CanvasGroup>();
    // For a badge of {200, 100} the bar is 140 by 30, centred at {24, -15}, and runs from x -46 to
    // 94. The icon is 100 square, centred at x -70, and so overlaps the bar's left end.
    const Vec2 barSize{size.x * 0.7f, size.y * 0.3f};
    const Vec2 barPosition{size.x * 0.12f, -size.y * 0.15f};
    auto& background = views::AddRect(root, "targetProgressBackground", barPosition, barSize);
    views::AddImage(background.GetNode(), art, "progress/background").raycastTarget = false;
    auto& glow = AddBar(root, "targetProgressGlow", barPosition, barSize, art, "progress/fill",
                        engine::gfx::Color{1, 1, 1, 0.45f});
    auto& fill = AddBar(root, "targetProgressFill", barPosition, barSize, art, "progress/fill",
                        engine::gfx::Color::White());
    auto& rays = views::AddRect(root, "targetRays", {-size.x * 0.35f, 0}, {size.y * 1.4f, size.y * 1.4f});
    views::AddImage(rays.GetNode(), art, "icon/star", engine::gfx::Color{1, 0.9f, 0.4f, 0.8f}).raycastTarget = false;
    auto& icon = views::AddRect(root, "targetImage", {-size.x * 0.35f, 0}, {size.y, size.y});
    auto& image = views::AddImage(icon.GetNode(), art, "element/1");
    image.preserveAspect = true;
    image.raycastTarget = false;
    engine::ui::Text* text = nullptr;
    if (withText) {
        text = &views::AddText(root, "targetText", "", size.y * 0.3f, {barPosition.x, size.y * 0.22f}, barSize);
        text->alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    }
    return root.AddComponent<TargetProgressView>(Parts{canvasGroup, text, image, rays.GetNode(), fill, glow}, tweens);
}

TargetProgressView::TargetProgressView(Parts parts, engine::tween::TweenManager& tweens, float lowestValue,
                                       float highestValue)
    : _parts(parts), _tweens(tweens), _lowestValue(lowestValue), _highestValue(highestValue) {}

// Maps the progress into the range from _lowestValue to _highestValue: 3 of 12 gives 0.25 in the
// default range 0 to 1, and 0.3 in a range of 0.1 to 0.9.
float TargetProgressView::ValueOf(int targetProgress, int requiredTarget) const {
    // Nothing to reach counts as empty, or as reached once anything is there.
    const float ratio = requiredTarget > 0 ? static_cast<float>(targetProgress) / static_cast<float>(requiredTarget)
                                           : (targetProgress > 0 ? 1.0f : 0.0f);
    return _lowestValue + (_highestValue - _lowestValue) * ratio;
}

void TargetProgressView::SetTargetProgress(int targetProgress, int requiredTarget, bool animate) {
    if (_parts.targetText) _parts.targetText->SetText(std::to_string(targetProgress) + "/" + std::to_string(requiredTarget));
    const float value = ValueOf(targetProgress, requiredTarget);
    _parts.targetProgressGlow.SetFillAmount(value);
    // Must happen in both branches: a fill tween left running would go on writing its old target
    // over the new value. It is stopped without being completed, so the next tween sets out from
    // where the bar stands.
    if (_tweenDisposable) std::exchange(_tweenDisposable, nullptr)->Dispose();
    // A progress of 0 skips the tween even when animation is asked for, so a reset bar empties at
    // once.
    if (targetProgress > 0 && animate) {
        // The tween's callbacks hold only a weak handle, so they neither keep the image alive nor
        // write to it after it is gone.
        auto weak = engine::scene::MakeWeak(_parts.targetProgressFill);
        auto tween = _tweens.To(
            [weak] {
                auto locked = weak.lock();
                return locked ? locked->FillAmount() : 0.0f;
            },
            [weak](float amount) {
                if (auto locked = weak.lock()) locked->SetFillAmount(amount);
            },
            value, KFillDuration);
        tween.SetDelay(KFillDelay);
        _tweenDisposable = tweens::ToDisposable(tween, false);
    } else {
        _parts.targetProgressFill.SetFillAmount(value);
    }
}

void TargetProgressView::PunchScale() {
    // Disposing completes the running punch, which resets the scales, so that repeated punches do
    // not add up.
    if (_tween) std::exchange(_tween, nullptr)->Dispose();
    auto sequence = _tweens.CreateSequence().Append(
        tweens::PunchLocalScale(_tweens, _parts.targetImage.GetNode(), KPunchStrength, KPunchDuration, KPunchVibrato));
    auto icon = _parts.targetImage.GetNode().weak_from_this();
    // Stays empty on a badge without text; the completion callback passes it on all the same.
    std::weak_ptr<engine::scene::Node> text;
    if (_parts.targetText) {
        sequence.Join(tweens::PunchLocalScale(_tweens, _parts.targetText->GetNode(), KPunchStrength, KPunchDuration,
                                              KPunchVibrato));
        text = _parts.targetText->GetNode().weak_from_this();
    }
    sequence.OnComplete([icon, text] {
        tweens::ResetLocalScale(icon);
        tweens::ResetLocalScale(text);
    });
    _tween = tweens::ToDisposable(sequence, true);
}

// The handles are cleared as they are disposed, so a second call finds nothing left to stop.
void TargetProgressView::OnDestroy() {
    if (_tweenDisposable) std::exchange(_tweenDisposable, nullptr)->Dispose();
    if (_tween) std::exchange(_tween, nullptr)->Dispose();
}

}  // namespace hud
