/*
 * Declares the controller between the message model and a lazily made view. Initialize subscribes
 * to the model; OpenPopup and ClosePopup then run only from subscription handlers.
 */
#pragma once
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/message/generic_message_view.hpp"
#include "game/frame/message/i_generic_message_model.hpp"
#include "game/frame/views/lazy_view.hpp"

namespace message {

// Shows each message the model sends, replacing one already shown; the button closes it.
class GenericMessageController final : public engine::di::IInitializable {
public:
    GenericMessageController(engine::di::Lazy<GenericMessageView> lazyView, IGenericMessageModel& model,
                             audio::IAudioService& audioService, lifetime::IDisposer& disposer);

    // Call it once: a second subscription would open the box twice for each message.
    void Initialize() override;

private:
    void OpenPopup(const GenericMessageVto& vto);
    void ClosePopup();

    // Its callback uses _disposer, which is declared further down and so initialised later.
    views::LazyView<GenericMessageView> _view;
    IGenericMessageModel& _model;
    audio::IAudioService& _audioService;
    lifetime::IDisposer& _disposer;
};

}  // namespace message
