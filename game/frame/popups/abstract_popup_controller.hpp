#pragma once
// The base of every animated popup, T its view (derived from AbstractPopupView).
// The view is made from its template on first use. Opening notes whether the game
// was running, pauses it, shows the view, slides the content down from one content
// height above (0.5 s, OutBack) while the dimmer fades to 0.85 and the blur to 0.3
// (0.5 s), and announces T on the registry. Closing slides the content back up
// (0.3 s, InBack) while the dimmer (0.5 s) and blur (0.3 s) fade out; at the end
// (0.5 s with a dimmer, 0.3 s without) the view hides, the game resumes only if it
// was running at the open, and T's close is announced. Everything runs on unscaled
// time, so it plays while the game is paused.
//
// Each open is paired with one close: opening a popup that is opening or open does
// nothing; opening one that is closing turns it back from where it stands, without
// a second announcement and keeping the pause decision of the first open; closing
// one that is closing or closed does nothing. When the context's scope ends the
// running animation is killed (no callback reaches the controller afterwards) and a
// visible view is hidden with its close announced, the game left paused.
#include <memory>
#include <typeindex>

#include "engine/di/lazy.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/alpha.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/frame/popups/popup_parts.hpp"
#include "game/frame/popups/popup_state.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/frame/views/view_tweens.hpp"

namespace popups {

template <class T>
class AbstractPopupController {
public:
    static constexpr double KOpenAnimationTime = 0.5;
    static constexpr double KCloseAnimationTime = 0.3;
    static constexpr double KDimmerFadeTime = 0.5;
    static constexpr float KDimmerAlpha = 0.85f;
    static constexpr float KBlurAlpha = 0.3f;

    AbstractPopupController(engine::di::Lazy<T> lazyView, pausing::IPauseService& pauseService,
                            audio::IAudioService& audioService, IPopupService& popupService,
                            lifetime::IDisposer& disposer, engine::tween::TweenManager& tweens)
        : _lazyView(std::move(lazyView)),
          _pauseService(pauseService),
          _audioService(audioService),
          _popupService(popupService),
          _disposer(disposer),
          _tweens(tweens) {
        lifetime::OnDisposal(_disposer, _alive.Guard([this] { OnDisposeInternal(); }));
    }
    explicit AbstractPopupController(PopupParts<T> parts)
        : AbstractPopupController(std::move(parts.lazyView), parts.pauseService, parts.audioService,
                                  parts.popupService, parts.disposer, parts.tweens) {}
    AbstractPopupController(const AbstractPopupController&) = delete;
    AbstractPopupController& operator=(const AbstractPopupController&) = delete;
    virtual ~AbstractPopupController() { KillAnimation(); }

    // The view, made and initialised on the first call.
    T& View() {
        if (!_view) {
            _view = _lazyView.Get();
            InitializeViewInternal();
        }
        return *_view;
    }

    void OpenPopup() {
        if (_state == PopupState::Opening || _state == PopupState::Open) return;
        _turningBack = _state == PopupState::Closing;
        if (!_turningBack) {
            _shouldUnpauseOnClose = !_pauseService.Paused().Value();
            _pauseService.Pause();
        }
        View().SetVisible(true);
        KillAnimation();
        _state = PopupState::Opening;
        AnimateOpen();
        if (!_turningBack) _popupService.PopupOpen().OnNext(typeid(T));
    }

    void ClosePopup() {
        if (_state == PopupState::Closing || _state == PopupState::Closed) return;
        _state = PopupState::Closing;
        AnimateClose();
    }

    PopupState State() const { return _state; }
    bool ShouldUnpauseOnClose() const { return _shouldUnpauseOnClose; }

protected:
    virtual bool IsAnimating() const { return _tweenDisposable && _tweenDisposable->TweenIsActive(); }
    // Wires the popup's own controls, once per view.
    virtual void InitializeView() = 0;
    // Draws the view's canvas through the overlay camera, above the scenes.
    void DrawThroughOverlayCamera(const controls::OverlayCameraView& overlayCameraView) {
        if (auto* canvas = View().Canvas()) canvas->SetCamera(overlayCameraView.GetCamera());
    }

    virtual void AnimateOpen() {
        auto& view = View();
        auto content = views::WeakOf(view.Content());
        auto dimmer = views::WeakOf(view.RaycastBlockerImage());
        auto blur = views::WeakOf(view.BlurImage());
        if (!_turningBack) {
            if (auto rect = content.lock()) rect->anchoredPosition.y = rect->Size().y;
            if (auto image = dimmer.lock()) engine::ui::SetAlpha(*image, 0);
            if (auto image = blur.lock()) engine::ui::SetAlpha(*image, 0);
        }
        auto sequence = _tweens.CreateSequence().SetUnscaled(true);
        sequence.Append(
            views::AnchoredYTo(_tweens, content, 0, KOpenAnimationTime).SetEase(engine::tween::Ease::OutBack));
        if (!dimmer.expired()) sequence.Join(views::AlphaTo(_tweens, dimmer, KDimmerAlpha, KOpenAnimationTime));
        if (!blur.expired()) sequence.Join(views::AlphaTo(_tweens, blur, KBlurAlpha, KOpenAnimationTime));
        sequence.OnComplete([this] { _state = PopupState::Open; });
        _tweenDisposable = tweens::ToDisposable(sequence, false);
    }

    virtual void AnimateClose() {
        auto& view = View();
        auto content = views::WeakOf(view.Content());
        auto dimmer = views::WeakOf(view.RaycastBlockerImage());
        auto blur = views::WeakOf(view.BlurImage());
        // A close during the open stops the open where it stands and goes on from there.
        KillAnimation();
        const float hiddenY = content.expired() ? 0 : content.lock()->Size().y;
        auto sequence = _tweens.CreateSequence().SetUnscaled(true);
        sequence.Append(
            views::AnchoredYTo(_tweens, content, hiddenY, KCloseAnimationTime).SetEase(engine::tween::Ease::InBack));
        if (!dimmer.expired()) sequence.Join(views::AlphaTo(_tweens, dimmer, 0, KDimmerFadeTime));
        if (!blur.expired()) sequence.Join(views::AlphaTo(_tweens, blur, 0, KCloseAnimationTime));
        sequence.OnComplete([this] { OnPopupClosedInternal(); });
        _tweenDisposable = tweens::ToDisposable(sequence, false);
    }

    // Runs at the end of every close, after the game resumed and before the close is announced.
    virtual void OnPopupClosed() {}
    // Runs when the context's scope ends.
    virtual void OnDispose() {}

    // Whether the open in progress turns a closing popup back.
    bool TurningBack() const { return _turningBack; }

    // For a popup whose AnimateOpen and AnimateClose start animations of its own
    // view: the ends of those animations report here, and the close then finishes
    // as the base's own would.
    void OpenAnimationEnded() {
        if (_state == PopupState::Opening) _state = PopupState::Open;
    }
    void CloseAnimationEnded() {
        if (_state == PopupState::Closing) OnPopupClosedInternal();
    }

    engine::tween::TweenManager& Tweens() { return _tweens; }
    audio::IAudioService& AudioService() { return _audioService; }
    lifetime::IDisposer& Disposer() { return _disposer; }

private:
    void InitializeViewInternal() {
        for (auto* button : {_view->CloseButton(), _view->RaycastBlockerButton()}) {
            if (!button) continue;
            _disposer.Add(button->OnClick().Subscribe([this](engine::rx::Unit) {
                if (IsAnimating()) return;
                _audioService.PlayButtonClickSfx();
                ClosePopup();
            }));
        }
        InitializeView();
    }

    void OnPopupClosedInternal() {
        _state = PopupState::Closed;
        _tweenDisposable.reset();
        View().SetVisible(false);
        if (_shouldUnpauseOnClose) _pauseService.Unpause();
        OnPopupClosed();
        _popupService.PopupClosed().OnNext(typeid(T));
    }

    void OnDisposeInternal() {
        KillAnimation();
        if (_view && _state != PopupState::Closed) {
            _state = PopupState::Closed;
            if (_view->Visible()) _view->SetVisible(false);
            _popupService.PopupClosed().OnNext(typeid(T));
        }
        OnDispose();
    }

    void KillAnimation() {
        if (auto running = std::exchange(_tweenDisposable, nullptr)) running->Dispose();
    }

    engine::di::Lazy<T> _lazyView;
    pausing::IPauseService& _pauseService;
    audio::IAudioService& _audioService;
    IPopupService& _popupService;
    lifetime::IDisposer& _disposer;
    engine::tween::TweenManager& _tweens;
    tweens::TweenDisposablePtr _tweenDisposable;
    std::shared_ptr<T> _view;
    PopupState _state = PopupState::Closed;
    bool _shouldUnpauseOnClose = false;
    bool _turningBack = false;
    // Lets the scope's end tell whether this controller still exists.
    lifetime::AliveToken _alive;
};

}  // namespace popups
