/*
 * Opens the one-button box for each message of the model and closes it on a click. The context's
 * scope holds both subscriptions: the button does the same for every message, so it needs no
 * handler per opening.
 */
#include "game/frame/message/generic_message_controller.hpp"

namespace message {

GenericMessageController::GenericMessageController(engine::di::Lazy<GenericMessageView> lazyView,
                                                   IGenericMessageModel& model, audio::IAudioService& audioService,
                                                   lifetime::IDisposer& disposer)
    : _view(std::move(lazyView),
            [this](GenericMessageView& view) {
                if (auto* button = view.Button()) {
                    _disposer.Add(button->OnClick().Subscribe([this](engine::rx::Unit) { ClosePopup(); }));
                }
            }),
      _model(model),
      _audioService(audioService),
      _disposer(disposer) {}

void GenericMessageController::Initialize() {
    _disposer.Add(_model.ShowMessageCommand().Subscribe([this](const GenericMessageVto& vto) { OpenPopup(vto); }));
}

void GenericMessageController::OpenPopup(const GenericMessageVto& vto) {
    auto view = _view.Get();
    // Without a view the message is dropped, not kept for later.
    if (!view) return;
    // Both texts are set before the view is made visible, so a reopened box does not show the
    // previous message.
    view->SetTitle(vto.Title);
    view->SetMessage(vto.Message);
    view->SetVisible(true);
}

void GenericMessageController::ClosePopup() {
    _audioService.PlayButtonClickSfx();
    if (auto view = _view.IfMade()) view->SetVisible(false);
}

}  // namespace message
