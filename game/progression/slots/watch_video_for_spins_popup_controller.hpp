#pragma once
// Offers spins for a rewarded ad when the player is out of them: opened on request,
// its button is live while an ad is ready; a finished ad's spins are saved and
// announced and the popup closes, any other result leaves it open.
#include "engine/di/initializable.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/progression/slots/watch_video_for_spins_model.hpp"
#include "game/progression/slots/watch_video_for_spins_popup_view.hpp"

namespace slots {

class WatchVideoForSpinsPopupController final
    : public popups::AbstractPopupController<WatchVideoForSpinsPopupView>,
      public engine::di::IInitializable {
public:
    struct Services {
        IWatchVideoForSpinsModel& model;
        controls::OverlayCameraView& overlayCameraView;
        savegame::ISavegameService& savegameService;
        engine::rx::MessageBroker& messageBroker;
    };

    WatchVideoForSpinsPopupController(engine::di::Lazy<WatchVideoForSpinsPopupView> lazyView,
                                      pausing::IPauseService& pauseService, audio::IAudioService& audioService,
                                      popups::IPopupService& popupService, lifetime::IDisposer& disposer,
                                      engine::tween::TweenManager& tweens, Services services);

    void Initialize() override;

private:
    void InitializeView() override;
    void OnAdWatched(ads::VideoResult result);

    Services _services;
    // Lets an ad that ends after the scene tell whether the popup still exists.
    lifetime::AliveToken _alive;
};

}  // namespace slots
