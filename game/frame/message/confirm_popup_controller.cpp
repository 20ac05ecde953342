/*
 * Shows a two-button box for each request of the model and runs that request's action on confirm.
 * The subscriptions are split over two scopes: the context's scope keeps those to the model and
 * the cancel button, the custom lifecycle keeps the confirm handler of one opening. Both buttons
 * end in ClosePopup, which empties the custom lifecycle.
 */
#include "game/frame/message/confirm_popup_controller.hpp"

namespace message {

ConfirmPopupController::ConfirmPopupController(engine::di::Lazy<ConfirmPopupView> lazyView, IConfirmPopupModel& model,
                                               audio::IAudioService& audioService,
                                               std::shared_ptr<lifetime::ICustomLifecycle> customLifecycle,
                                               lifetime::IDisposer& disposer)
    : _view(std::move(lazyView),
            [this](ConfirmPopupView& view) {
                // This uses _disposer, which is initialised after _view, so it must not run before
                // the constructor is done.
                if (auto* cancel = view.CancelButton()) {
                    _disposer.Add(cancel->OnClick().Subscribe([this](engine::rx::Unit) { ClosePopup(); }));
                }
            }),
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
    auto view = _view.Get();
    if (!view) return;
    // Drops the confirm handler of an opening still on screen; otherwise one click would run the
    // old action and the new one.
    _customLifecycle->Reset();
    view->SetTitle(vto->Title());
    view->SetMessage(vto->Message());
    view->SetConfirmText(vto->ConfirmButtonText());
    view->SetCancelText(vto->CancelButtonText());
    if (auto* confirm = view->ConfirmButton()) {
        _customLifecycle->Add(confirm->OnClick().Subscribe([this, vto](engine::rx::Unit) {
            // Calling an empty std::function throws, so a request without an action only closes
            // the box.
            if (vto->OnConfirm()) vto->OnConfirm()();
            ClosePopup();
        }));
    }
    view->SetVisible(true);
}

void ConfirmPopupController::ClosePopup() {
    _audioService.PlayButtonClickSfx();
    if (auto view = _view.IfMade()) view->SetVisible(false);
    _customLifecycle->Reset();
}

}  // namespace message
