/*
 * Runs one screen cover at a time as a small state machine. A fade-out records its cover in
 * _transitionInProgress, clears what the last transition left and starts the new one; FadeIn reads
 * that record to choose how to uncover and sets it back to None. Black runs on tween sequences,
 * clouds on signals from their view. The running step sits in _transitionDisposable, so setting
 * the next one ends the one before.
 */
#include "game/frame/transitions/screen_transition_service.hpp"

#include "engine/platform/log.hpp"
#include "engine/rx/observable.hpp"
#include "engine/ui/alpha.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/frame/views/view_tweens.hpp"

namespace transitions {

using engine::tween::Ease;

ScreenTransitionService::ScreenTransitionService(std::shared_ptr<ScreenFadingView> screenFadingView,
                                                 std::shared_ptr<CloudTransitionView> cloudTransitionView,
                                                 lifetime::IDisposer& disposer, engine::tween::TweenManager& tweens,
                                                 const engine::loop::FrameLoop& frameLoop)
    : _screenFadingView(screenFadingView),
      _cloudTransitionView(cloudTransitionView),
      _tweens(tweens),
      _frameLoop(frameLoop) {
    // Ties the running step to the disposer, so a transition does not outlast the scope that owns
    // the service.
    disposer.Add(_transitionDisposable);
}

// True from the start of a fade-out until FadeIn is called, not until the fade-in finishes, so a
// new fade-out may interrupt a fade-in.
bool ScreenTransitionService::RefuseWhileInProgress() const {
    if (_transitionInProgress == ScreenTransitionType::None) return false;
    engine::platform::Log::Error("Fading animation is already in progress");
    return true;
}

void ScreenTransitionService::ResetViews() {
    // A fade-in still running ends first: a black one completes, and its end would
    // otherwise hide the cover about to go up.
    _transitionDisposable->Set(nullptr);
    if (auto black = _screenFadingView.lock()) {
        black->SetVisible(false);
        // The next black fade tweens from the alpha it finds, so it has to find 0.
        if (auto image = black->FadingImage().lock()) engine::ui::SetAlpha(*image, 0);
    }
    if (auto clouds = _cloudTransitionView.lock()) clouds->SetVisible(false);
}

void ScreenTransitionService::FadeOutToClouds(Callback onFadeOutCallback) {
    if (RefuseWhileInProgress()) return;
    _transitionInProgress = ScreenTransitionType::Clouds;
    ResetViews();
    auto clouds = _cloudTransitionView.lock();
    if (!clouds) return;
    clouds->SetVisible(true);
    // First() ends the subscription after one signal, so a later one cannot run the callback
    // again.
    _transitionDisposable->Set(
        clouds->OnFadeOutCallback().First().Subscribe([callback = std::move(onFadeOutCallback)](engine::rx::Unit) {
            if (callback) callback();
        }));
}

void ScreenTransitionService::FadeOutToBlack(Callback onFadeOutCallback) {
    if (RefuseWhileInProgress()) return;
    _transitionInProgress = ScreenTransitionType::Black;
    ResetViews();
    auto black = _screenFadingView.lock();
    if (!black) return;
    black->SetVisible(true);
    // One more frame at the target rate lets the full cover be drawn before the callback.
    auto sequence = _tweens.CreateSequence()
                        .SetUnscaled(true)
                        .Append(views::AlphaTo(_tweens, black->FadingImage(), 1, KFadeBlackDuration)
                                    .SetEase(Ease::OutSine))
                        .AppendInterval(1.0 / _frameLoop.TargetFrameRate())
                        .AppendCallback([callback = std::move(onFadeOutCallback)] {
                            if (callback) callback();
                        });
    _transitionDisposable->Set(tweens::ToDisposable(sequence, true));
}

void ScreenTransitionService::FadeOutFadeInBlack(Callback onFadeOutCallback) {
    FadeOutToBlack([this, callback = std::move(onFadeOutCallback)] {
        if (callback) callback();
        // Runs after the callback, so the scene is swapped while still covered. If the callback
        // called FadeIn itself, this call only logs the warning.
        FadeIn(nullptr);
    });
}

void ScreenTransitionService::FadeIn(Callback onFadeInCallback) {
    // Cleared before the fade-in starts, so a second FadeIn takes the None case, which still runs
    // its callback.
    const auto transition = std::exchange(_transitionInProgress, ScreenTransitionType::None);
    switch (transition) {
        case ScreenTransitionType::Clouds:
            FadeInFromClouds(std::move(onFadeInCallback));
            break;
        case ScreenTransitionType::Black:
            FadeInFromBlack(std::move(onFadeInCallback));
            break;
        case ScreenTransitionType::None:
            engine::platform::Log::Warning("Cannot FadeIn - screen was not faded out");
            if (onFadeInCallback) onFadeInCallback();
            break;
    }
}

void ScreenTransitionService::FadeInFromClouds(Callback callback) {
    auto clouds = _cloudTransitionView.lock();
    if (!clouds) return;
    clouds->TriggerExit();
    // If a new fade-out replaces this subscription before the signal comes, its callback does not
    // run and ResetViews hides the clouds instead.
    _transitionDisposable->Set(clouds->OnFadeInCallback().First().Subscribe(
        [view = _cloudTransitionView, callback = std::move(callback)](engine::rx::Unit) {
            if (auto live = view.lock()) live->SetVisible(false);
            if (callback) callback();
        }));
}

void ScreenTransitionService::FadeInFromBlack(Callback callback) {
    auto black = _screenFadingView.lock();
    if (!black) return;
    auto sequence =
        _tweens.CreateSequence()
            .SetUnscaled(true)
            .Append(views::AlphaTo(_tweens, black->FadingImage(), 0, KFadeBlackDuration).SetEase(Ease::InSine))
            .OnComplete([view = _screenFadingView, callback = std::move(callback)] {
                if (auto live = view.lock()) live->SetVisible(false);
                if (callback) callback();
            });
    // Disposal completes the sequence, so an interrupted fade-in jumps to alpha 0 and its callback
    // runs early instead of being lost.
    _transitionDisposable->Set(tweens::ToDisposable(sequence, true));
}

}  // namespace transitions
