/*
 * Keeps track of which cover is up and holds the one running transition. A fade-out moves
 * _transitionInProgress from None to Black or Clouds, and only FadeIn moves it back, so the value
 * stays set while the screen is fully covered. The views are held weakly and locked for each use,
 * since the service does not keep them alive.
 */
#pragma once
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/transitions/cloud_transition_view.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/frame/transitions/screen_fading_view.hpp"
#include "game/frame/transitions/screen_transition_type.hpp"

namespace transitions {

// Owns the two covers and remembers which is up, so one FadeIn removes the right
// one. A FadeIn frees the service at once: a new fade-out is accepted while the
// fade-in still animates, and replaces it.
class ScreenTransitionService final : public IScreenTransitionService, public engine::di::IInitializable {
public:
    // Seconds for each direction, in and out.
    static constexpr double KFadeBlackDuration = 0.15;

    ScreenTransitionService(std::shared_ptr<ScreenFadingView> screenFadingView,
                            std::shared_ptr<CloudTransitionView> cloudTransitionView, lifetime::IDisposer& disposer,
                            engine::tween::TweenManager& tweens, const engine::loop::FrameLoop& frameLoop);

    // Hides both covers at the start; each accepted fade-out resets them again.
    void Initialize() override { ResetViews(); }

    void FadeOutFadeInBlack(Callback onFadeOutCallback) override;
    void FadeOutToBlack(Callback onFadeOutCallback) override;
    void FadeOutToClouds(Callback onFadeOutCallback) override;
    void FadeIn(Callback onFadeInCallback) override;

    // None as soon as FadeIn is called, even while the cover is still going away.
    ScreenTransitionType TransitionInProgress() const { return _transitionInProgress; }

private:
    bool RefuseWhileInProgress() const;
    void ResetViews();
    void FadeInFromClouds(Callback callback);
    void FadeInFromBlack(Callback callback);

    std::weak_ptr<ScreenFadingView> _screenFadingView;
    std::weak_ptr<CloudTransitionView> _cloudTransitionView;
    engine::tween::TweenManager& _tweens;
    const engine::loop::FrameLoop& _frameLoop;
    // One slot for the running transition, shared with the disposer that was given it in the
    // constructor.
    std::shared_ptr<engine::rx::SerialDisposable> _transitionDisposable =
        std::make_shared<engine::rx::SerialDisposable>();
    ScreenTransitionType _transitionInProgress = ScreenTransitionType::None;
};

}  // namespace transitions
