#pragma once
// Shows every opened wallpaper chest, whoever opened it, once the slot machine's
// reels have stopped. The chest waits for a tap (taken once the popup's opening has
// played), then rises, opens and throws its cards one after another to their
// places, a wallpaper the player did not own marked NEW; a last tap closes it. It
// does not pause the game. The registry hears of it when it goes from hidden to
// shown and when its close has played. A chest opened while another is shown starts
// afresh: the earlier chest's opening stops, and its close, if it was closing, never
// hides the later one. Lives in the game context; its view is made on first use.
#include <memory>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/collection/chest_popup/receive_chest_popup_view.hpp"
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/collection/wallpapers/chest_reward_data.hpp"
#include "game/collection/wallpapers/wallpaper_sprite_service.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/gameplay/core/i_slot_model.hpp"

namespace chest_popup {

enum class ChestAnimationState { ReadyToOpen = 0, Opening = 1, Finished = 2 };

class ReceiveChestPopupController final : public engine::di::IInitializable {
public:
    static constexpr double KChestMoveTime = 0.3;
    static constexpr double KOpenWaitTime = 0.5;
    static constexpr double KCardFlyTime = 0.5;

    struct Services {
        controls::OverlayCameraView& overlayCameraView;
        popups::IPopupService& popupService;
        audio::IAudioService& audioService;
        wallpapers::IChestModel& chestModel;
        slots::ISlotModel& slotModel;
        const boosters::IBoosterConfig& boosterConfig;
        const wallpapers::IWallpaperSpriteService& wallpaperSpriteService;
        engine::assets::ArtKit& art;
        engine::tween::TweenManager& tweens;
        lifetime::IDisposer& disposer;
    };

    ReceiveChestPopupController(engine::di::Lazy<ReceiveChestPopupView> lazyView, Services services);
    ReceiveChestPopupController(const ReceiveChestPopupController&) = delete;
    ReceiveChestPopupController& operator=(const ReceiveChestPopupController&) = delete;
    ~ReceiveChestPopupController() override;

    void Initialize() override;

    ChestAnimationState State() const { return _state; }

private:
    ReceiveChestPopupView& View();
    void InitializeView();
    void Show(std::vector<wallpapers::ChestRewardData> rewardList);
    void OnClick();
    void OpenChest();
    void PrepareCard(ChestRewardView& card, const wallpapers::ChestRewardData& reward);
    void Close();
    void OnPopupClosed();
    void Hide();
    void StopOpening();

    engine::di::Lazy<ReceiveChestPopupView> _lazyView;
    Services _services;
    std::shared_ptr<ReceiveChestPopupView> _view;
    ChestAnimationState _state = ChestAnimationState::ReadyToOpen;
    bool _canClick = false;
    bool _closing = false;
    // The registry holds the popup as open: from its show until its close is reported.
    bool _reportedOpen = false;
    std::vector<wallpapers::ChestRewardData> _rewardList;
    tweens::TweenDisposablePtr _chestOpenSequence;
};

}  // namespace chest_popup
