#pragma once
// Offers the spins earned while away, once the slots tutorial is finished: a count
// above zero opens the popup a frame later with "+{n} Spins". While it is open a
// new count only changes its text, so it always pays what it shows. Take hands the
// spins over and closes; the ad button (live while an ad is ready) doubles them,
// saves and closes after a finished ad and keeps the popup open otherwise.
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/disposable.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/progression/slots/i_spin_timer_model.hpp"
#include "game/progression/slots/offline_spins_popup_view.hpp"

namespace slots {

class OfflineSpinsPopupController final : public popups::AbstractPopupController<OfflineSpinsPopupView>,
                                          public engine::di::IInitializable {
public:
    struct Services {
        ISpinTimerModel& spinTimerModel;
        controls::OverlayCameraView& overlayCameraView;
        savegame::ISavegameService& savegameService;
        tutorial::ITutorialModel& tutorialModel;
        const engine::loop::FrameScheduler& scheduler;
    };

    OfflineSpinsPopupController(engine::di::Lazy<OfflineSpinsPopupView> lazyView, pausing::IPauseService& pauseService,
                                audio::IAudioService& audioService, popups::IPopupService& popupService,
                                lifetime::IDisposer& disposer, engine::tween::TweenManager& tweens, Services services);

    void Initialize() override;

    static std::string SpinsText(int64_t spins);

private:
    void InitializeView() override;
    void OnOfflineSpins(int64_t spins);
    void OnAdWatched(ads::VideoResult result);

    Services _services;
    std::shared_ptr<engine::rx::SerialDisposable> _pendingOpen = std::make_shared<engine::rx::SerialDisposable>();
};

}  // namespace slots
