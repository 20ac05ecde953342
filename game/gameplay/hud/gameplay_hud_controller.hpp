#pragma once
// The HUD's two moments of every level. The level-start fade (unscaled time, a board
// animation) fades the HUD and the board in, then lets play begin. The level-won
// sequence (scaled time, a board animation) starts when the shown goal progress is
// full: the win sound, LevelCompletedEvent 0.5 s later, board and HUD faded out by
// 1.5 s. Whichever began last holds one slot; replacing it or ending the scene kills
// it without completing, so teardown never publishes a win.
#include <utility>

#include "engine/di/initializable.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/core/i_game_board_animation_service.hpp"
#include "game/gameplay/core/i_slot_model.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/elements/element_sprites.hpp"
#include "game/gameplay/hud/gameplay_hud_view.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/particles/i_particle_target_service.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace hud {

class GameplayHudController final : public engine::di::IInitializable {
public:
    static constexpr double KFadeInDuration = 0.5;
    static constexpr double KWinDelay = 0.5;
    static constexpr double KBoardFadeOutDuration = 0.5;
    static constexpr double KHudFadeOutDuration = 1.0;

    // `boardAlpha`: the board model's opacity, which the board view shows.
    GameplayHudController(level::GameModel& gameModel, GameplayHudView& view, elements::ElementSprites& elementSprites,
                          const configs::LevelConfig& levelConfig, engine::rx::ReactiveProperty<float>& boardAlpha,
                          tutorial::ITutorialModel& tutorialModel, particles::IParticleTargetService& particleTargetService,
                          pausing::IPauseService& pauseService, board::IGameBoardAnimationService& boardAnimationService,
                          upgrades::IUpgradeModel& upgradeModel, slots::ISlotModel& slotModel,
                          persistence::ISlotsPersistence& slotsPersistence, audio::IAudioService& audioService,
                          popups::IPopupService& popupService, engine::rx::MessageBroker& messageBroker,
                          engine::tween::TweenManager& tweens, lifetime::IDisposer& disposer);
    GameplayHudController(const GameplayHudController&) = delete;
    GameplayHudController& operator=(const GameplayHudController&) = delete;

    void Initialize() override;

private:
    void SetupTarget();
    void SetupUpgrades();
    void SetupSlots();
    void OnLevelUpdate(int level);
    void HideHud();
    void StartLevel();
    void UpdateTargetProgress(int targetProgress);
    void AnimateTargetProgress();
    void OnLevelComplete();
    void UpdateUpgradeProgress(std::pair<int, int> requiredAndProgress);
    // Unpauses at the end of the level-start fade; under a popup open at its start or
    // opened during it, once the last popup has closed.
    void UnpauseAfterFade(bool popupOpenedDuringFade);
    engine::tween::Tween Fade(engine::scene::CanvasGroup& group, float to, double duration);
    engine::tween::Tween FadeBoard(float to, double duration);

    level::GameModel& _gameModel;
    GameplayHudView& _view;
    elements::ElementSprites& _elementSprites;
    const configs::LevelConfig& _levelConfig;
    engine::rx::ReactiveProperty<float>& _boardAlpha;
    tutorial::ITutorialModel& _tutorialModel;
    particles::IParticleTargetService& _particleTargetService;
    pausing::IPauseService& _pauseService;
    board::IGameBoardAnimationService& _boardAnimationService;
    upgrades::IUpgradeModel& _upgradeModel;
    slots::ISlotModel& _slotModel;
    persistence::ISlotsPersistence& _slotsPersistence;
    audio::IAudioService& _audioService;
    popups::IPopupService& _popupService;
    engine::rx::MessageBroker& _messageBroker;
    engine::tween::TweenManager& _tweens;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<engine::rx::SerialDisposable> _tweenDisposable = std::make_shared<engine::rx::SerialDisposable>();
    std::shared_ptr<engine::rx::SerialDisposable> _upgradePunch = std::make_shared<engine::rx::SerialDisposable>();
};

}  // namespace hud
