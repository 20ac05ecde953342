/*
 * Turns requests from the model into a visible popup and handles its two buttons. Initialize
 * subscribes to the model; a request goes through OpenPopup, which fetches the view if needed,
 * refills it and attaches a fresh confirm handler, and either button ends in ClosePopup. Two
 * lifetimes are kept apart: the model and cancel subscriptions go to the disposer, the confirm
 * subscription to the lifecycle that is reset for each opening.
 */
#include "game/frame/message/confirm_popup_controller.hpp"

namespace message {

ConfirmPopupController::ConfirmPopupController(engine::di::Lazy<ConfirmPopupView> lazyView, IConfirmPopupModel& model,
                                               audio::IAudioService& audioService,
                                               std::shared_ptr<lifetime::ICustomLifecycle> customLifecycle,
                                               lifetime::IDisposer& disposer)
    : _lazyView(std::move(lazyView)),
      _model(model),
      _audioService(audioService),
      _customLifecycle(std::move(customLifecycle)),
      _disposer(disposer) {}

void ConfirmPopupController::Initialize() {
    _disposer.Add(_model.ShowMessageCommand().Subscribe(
        [this](const std::shared_ptr<const IConfirmPopupVto>& vto) { OpenPopup(vto); }));
}

void ConfirmPopupController::OpenPopup(const std::shared_ptr<const IConfirmPopupVto>& vto) {
    if (!vto) return;
    // True on the first request and again if the view object has been freed, so the cancel handler
    // is added once per view, not once per opening.
    if (_view.expired()) {
        _view = _lazyView.Get();
        if (auto* cancel = _view.lock()->CancelButton()) {
            _disposer.Add(cancel->OnClick().Subscribe([this](engine::rx::Unit) { ClosePopup(); }));
        }
    }
    auto view = _view.lock();
    if (!view || view->IsDestroyed()) return;
    // Drops the previous opening's confirm handler first; otherwise one click would run the
    // actions of both requests.
    _customLifecycle->Reset();
    view->SetTitle(vto->Title());
    view->SetMessage(vto->Message());
    view->SetConfirmText(vto->ConfirmButtonText());
    view->SetCancelText(vto->CancelButtonText());
    if (auto* confirm = view->ConfirmButton()) {
        _customLifecycle->Add(confirm->OnClick().Subscribe([this, vto](engine::rx::Unit) {
            if (vto->OnConfirm()) vto->OnConfirm()();
            ClosePopup();
        }));
    }
    view->SetVisible(true);
}

void ConfirmPopupController::ClosePopup() {
    _audioService.PlayButtonClickSfx();
    if (auto view = _view.lock(); view && !view->IsDestroyed()) view->SetVisible(false);
    _customLifecycle->Reset();
}

}  // namespace message
