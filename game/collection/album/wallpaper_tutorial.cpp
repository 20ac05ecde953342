/*
 * Runs the tutorial as a small state machine: `_step` decides what a tap on the overlay's button
 * does, and the tween sequences move it on. Start sets the first step and brings in the mascot.
 * The first tap plays the bubble's turn, whose last callback lets the next tap reach the chest
 * model. Every sequence goes through Run, which hands it to the disposer because the callbacks
 * capture `this`.
 */
#include "game/collection/album/wallpaper_tutorial.hpp"

#include "game/frame/views/view_tweens.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/frame/tweens/tween_disposable.hpp"

namespace album {

WallpaperTutorial::WallpaperTutorial(AlbumPanelView& view, wallpapers::IChestModel& chestModel,
                                     const tutorial::ITutorialConfig& texts, engine::tween::TweenManager& tweens,
                                     lifetime::IDisposer& disposer)
    : _view(view), _chestModel(chestModel), _texts(texts), _tweens(tweens), _disposer(disposer) {
    _disposer.Add(_view.WallpapersTab().TutorialOverlay().Button().OnClick().Subscribe(
        [this](engine::rx::Unit) { OnOverlayTapped(); }));
}

void WallpaperTutorial::Start() {
    auto& overlay = _view.WallpapersTab().TutorialOverlay();
    _step = Step::Install;
    overlay.SetSpeechBubbleText(_texts.WallpaperTutorialInstall() + KTapToContinue);
    overlay.SetVisible(true);
    auto& bird = overlay.BirdGroup();
    const float restX = bird.anchoredPosition.x;
    // The resting x is read before the shift, so the slide has a place to return to: a rest of
    // -330 and a width of 360 start the bird at 30.
    bird.anchoredPosition.x = restX + bird.Size().x;
    overlay.SpeechBubble().GetNode().GetTransform().SetLocalScale({0, 0, 1});
    Run(_tweens.CreateSequence()
            .Append(views::AnchoredXTo(_tweens, views::WeakOf(bird), restX, KMascotSlideTime))
            .Append(BubbleScaleTo(1)));
}

void WallpaperTutorial::OnOverlayTapped() {
    switch (_step) {
        case Step::Install: {
            // Set before the sequence starts, so that a second tap during the turn lands in the
            // idle case and does not queue another turn.
            _step = Step::TurningToChest;
            auto& overlay = _view.WallpapersTab().TutorialOverlay();
            // Text, highlight and arrow change while the bubble is at scale 0, which keeps the
            // swap out of sight.
            Run(_tweens.CreateSequence()
                    .Append(BubbleScaleTo(0))
                    .AppendCallback([this, &overlay] {
                        overlay.SetSpeechBubbleText(_texts.WallpaperTutorialChest());
                        overlay.SetMaskArea(_view.WallpapersTab().ChestGroupTransform());
                        _view.SetTutorialArrowVisible(true);
                    })
                    .Append(BubbleScaleTo(1))
                    .AppendCallback([this] { _step = Step::Chest; }));
            break;
        }
        case Step::TurningToChest:
            break;
        case Step::Chest:
            _chestModel.BuyChest();
            break;
    }
}

void WallpaperTutorial::Run(engine::tween::Sequence sequence) {
    sequence.SetUnscaled(true);
    _disposer.Add(tweens::ToDisposable(sequence, false));
}

engine::tween::Tween WallpaperTutorial::BubbleScaleTo(float scale) {
    // Held weakly because the tween may still be stepped after the view is gone; the getter then
    // gives 0 and the setter does nothing. As the getter reads the current scale, the same helper
    // both shrinks and grows the bubble.
    auto bubble = views::WeakOf(_view.WallpapersTab().TutorialOverlay().SpeechBubble());
    return _tweens.To(
        [bubble] {
            auto rect = bubble.lock();
            return rect ? rect->GetNode().GetTransform().LocalScale().x : 0.0f;
        },
        [bubble](float value) {
            if (auto rect = bubble.lock()) rect->GetNode().GetTransform().SetLocalScale({value, value, 1});
        },
        scale, KBubbleScaleTime);
}

}  // namespace album
