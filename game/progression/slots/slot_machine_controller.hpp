#pragma once
// The slot machine screen. The HUD's slot button opens it: the gameplay camera and
// the overlay camera pan one screen width to the right, where the machine stands.
// A spin costs a spin, is paid and saved at once, then the three reels turn and
// land on the stops of its result (column c starts 0.3c s after the tap, blurs for
// 1.2 + 0.5c s and comes to rest 1 s later with a slight overshoot), and the reward
// is shown: coin wins under 50 fly to the coins counter, every other result is
// announced as a reward message. Holding the spin button for a second spins on by
// itself until the spins run out, a tutorial needs the player or the stop button is
// tapped. Without spins a tap offers spins for an ad while the day allows it, else
// asks for the shop; the last spin's reward shown, the offer opens by itself. The
// screen cannot close mid-spin; it pans back and hides when it does.
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/initializable.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "game/gameplay/elements/element_sprites.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "game/gameplay/particles/i_particle_attractor_service.hpp"
#include "game/gameplay/particles/particle_camera.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/progression/slots/i_slot_reward_model.hpp"
#include "game/progression/slots/i_spin_timer_model.hpp"
#include "game/progression/slots/slot_element_controller.hpp"
#include "game/progression/slots/slot_machine_view.hpp"
#include "game/progression/slots/slot_model.hpp"
#include "game/progression/slots/watch_video_for_spins_model.hpp"

namespace slots {

class SlotMachineController final : public engine::di::IInitializable {
public:
    static constexpr double KTransitionAnimationTime = 0.5;
    static constexpr double KAutoSpinHoldTime = 1.0;
    static constexpr double KColumnDelay = 0.3;
    static constexpr double KBlurTime = 1.2;
    static constexpr double KBlurTimePerColumn = 0.5;
    static constexpr int KBlurTurns = 10;
    static constexpr double KLandTime = 1.0;
    static constexpr double KLandOvershoot = 1.1;
    // Coin wins below this fly to the counter; bigger ones are announced.
    static constexpr uint32_t KAnnouncedCoins = 50;

    struct Services {
        SlotModel& slotModel;
        ISlotRewardModel& slotRewardModel;
        ISpinTimerModel& spinTimerModel;
        IWatchVideoForSpinsModel& watchVideoForSpinsModel;
        const ISlotsConfig& slotsConfig;
        const boosters::IBoosterConfig& boosterConfig;
        persistence::ISlotsPersistence& slotsPersistence;
        upgrades::IUpgradeModel& upgradeModel;
        tutorial::ITutorialModel& tutorialModel;
        savegame::ISavegameService& savegameService;
        audio::IAudioService& audioService;
        popups::IPopupService& popupService;
        particles::IParticleAttractorService& particleAttractorService;
        particles::ParticleCamera& particleCamera;
        gameplay_scene::GameCameraView& gameCameraView;
        controls::OverlayCameraView& overlayCameraView;
        elements::ElementSprites& elementSprites;
        engine::assets::ArtKit& art;
        engine::tween::TweenManager& tweens;
        const engine::loop::FrameScheduler& scheduler;
        engine::rx::MessageBroker& messageBroker;
        hud::AlbumButtonFactory& albumButtonFactory;
    };

    // `viewParent`: the scene node the view is built under on the first show.
    SlotMachineController(engine::scene::Node& viewParent, Services services, lifetime::IDisposer& disposer);
    SlotMachineController(const SlotMachineController&) = delete;
    SlotMachineController& operator=(const SlotMachineController&) = delete;

    void Initialize() override;

    // The reward line under the reels for a shown reward.
    std::string RewardText(const rewards::ItemReceivedEvent& reward) const;

private:
    void Show();
    void BuildView();
    void OnSpinClicked();
    void Spin();
    void OnSpinFinished(const rewards::ItemReceivedEvent& reward);
    void Update();
    void ShowSpins(uint32_t spins);
    void UpdateCloseButtonSorting();
    void Pan(float toX, std::function<void()> onComplete);

    engine::scene::Node& _viewParent;
    Services _services;
    lifetime::IDisposer& _disposer;
    std::weak_ptr<SlotMachineView> _view;
    std::vector<std::unique_ptr<SlotElementController>> _elements;
    std::shared_ptr<hud::IAlbumButtonController> _albumButton;
    std::shared_ptr<engine::rx::SerialDisposable> _spinSequence = std::make_shared<engine::rx::SerialDisposable>();
    std::shared_ptr<engine::rx::SerialDisposable> _pan = std::make_shared<engine::rx::SerialDisposable>();
    std::shared_ptr<engine::rx::SerialDisposable> _hold = std::make_shared<engine::rx::SerialDisposable>();
    bool _shouldShowSpinsForAds = false;
    // The first spin of this visit finished the slots tutorial: the close button
    // shows the way back to the board once the reels stand still.
    bool _tutorialSpun = false;
};

}  // namespace slots
