/*
 * Shows the model's messages in a view that is fetched when the first one arrives. Initialize
 * subscribes OpenPopup to the model's command; OpenPopup writes both texts and shows the view, and
 * the view's button leads to ClosePopup, which hides it but leaves it in place for the next
 * message.
 */
#include "game/frame/message/generic_message_controller.hpp"

namespace message {

GenericMessageController::GenericMessageController(engine::di::Lazy<GenericMessageView> lazyView,
                                                   IGenericMessageModel& model, audio::IAudioService& audioService,
                                                   lifetime::IDisposer& disposer)
    : _lazyView(std::move(lazyView)), _model(model), _audioService(audioService), _disposer(disposer) {}

void GenericMessageController::Initialize() {
    _disposer.Add(_model.ShowMessageCommand().Subscribe([this](const GenericMessageVto& vto) { OpenPopup(vto); }));
}

void GenericMessageController::OpenPopup(const GenericMessageVto& vto) {
    // Entered only while no live view is known, so the button gets one subscription per view
    // instead of one per message; more would repeat the click sound.
    if (_view.expired()) {
        _view = _lazyView.Get();
        if (auto* button = _view.lock()->Button()) {
            _disposer.Add(button->OnClick().Subscribe([this](engine::rx::Unit) { ClosePopup(); }));
        }
    }
    auto view = _view.lock();
    if (!view || view->IsDestroyed()) return;
    view->SetTitle(vto.Title);
    view->SetMessage(vto.Message);
    view->SetVisible(true);
}

void GenericMessageController::ClosePopup() {
    _audioService.PlayButtonClickSfx();
    if (auto view = _view.lock(); view && !view->IsDestroyed()) view->SetVisible(false);
}

}  // namespace message
