#pragma once
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/message/confirm_popup_view.hpp"
#include "game/frame/message/i_confirm_popup_model.hpp"
#include "game/frame/views/lazy_view.hpp"

namespace message {

// Shows each request of the model; only the latest opening's confirm action can
// run, once, and cancelling runs none.
class ConfirmPopupController final : public engine::di::IInitializable {
public:
    ConfirmPopupController(engine::di::Lazy<ConfirmPopupView> lazyView, IConfirmPopupModel& model,
                           audio::IAudioService& audioService, std::shared_ptr<lifetime::ICustomLifecycle> customLifecycle,
                           lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void OpenPopup(const std::shared_ptr<const IConfirmPopupVto>& vto);
    void ClosePopup();

    views::LazyView<ConfirmPopupView> _view;
    IConfirmPopupModel& _model;
    audio::IAudioService& _audioService;
    // Holds the confirm handler of the current opening.
    std::shared_ptr<lifetime::ICustomLifecycle> _customLifecycle;
    lifetime::IDisposer& _disposer;
};

}  // namespace message
