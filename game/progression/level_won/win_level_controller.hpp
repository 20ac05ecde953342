#pragma once
// The level-won panel's flow, once per LevelCompletedEvent, as a state machine over
// WinLevelStep: the won level's picture fades in under the Reward (250 coins, or 5
// spins from the slot machine's unlock level on), which may be doubled for a
// rewarded ad; taking it pays, advances the level and saves; then the Wallpapers
// the level unlocked (once the album has them), the Upgrade the new level unlocks
// (when due), and Closing: the next level's picture behind the board, the
// chapter-complete panel after a chapter's last level, and the next level's start.
// Enter is the one way into a step; a step's end advances to the next. Slides and
// fades run on unscaled time, the reward's count-up and the counter's fade-out on
// scaled time.
//
// A button acts only in its own step, and `_clicked` keeps the buttons deaf from
// construction to the first count-up, from any accepted press until the next
// sub-panel has slid in (or an ad did not finish), and while closing. Two serial
// slots hold the newest picture load or wait and the newest sequence. When the
// scene's scope ends the view is hidden and nothing further runs.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/assets/asset_loader.hpp"
#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "engine/platform/i_platform_info.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/particles/i_particle_attractor_service.hpp"
#include "game/gameplay/particles/particle_camera.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/progression/level_won/i_background_picture.hpp"
#include "game/progression/level_won/i_spins_reward.hpp"
#include "game/progression/level_won/i_wallpaper_unlocks.hpp"
#include "game/progression/level_won/win_level_step.hpp"
#include "game/progression/level_won/win_level_view.hpp"
#include "game/services/ads/i_ads_service.hpp"

namespace level_won {

// What the panel works with, all from the gameplay scene's context and above.
struct WinLevelServices {
    level::GameModel& gameModel;
    const configs::LevelConfig& levelConfig;
    IBackgroundPicture& backgroundPicture;
    resources::IResourcesService& resourcesService;
    const controls::OverlayCameraView& overlayCameraView;
    particles::IParticleAttractorService& particleAttractorService;
    const particles::ParticleCamera& particleCamera;
    ads::IAdsService& adsService;
    IWallpaperUnlocks& wallpaperUnlocks;
    hud_coins::HudCoinsController::Factory& hudCoinsFactory;
    transitions::IScreenTransitionService& screenTransitionService;
    scenes::ISceneLoadingService& sceneLoadingService;
    tutorial::ITutorialModel& tutorialModel;
    upgrades::IUpgradeModel& upgradeModel;
    const configs::ElementsConfig& elementsConfig;
    audio::IAudioService& audioService;
    ISpinsReward& spinsReward;
    persistence::ISlotsPersistence& slotsPersistence;
    const engine::platform::IPlatformInfo& platformInfo;
    engine::assets::AssetLoader& assetLoader;
    engine::assets::ArtKit& artKit;
    engine::tween::TweenManager& tweens;
    engine::rx::MessageBroker& messageBroker;
};

class WinLevelController final : public engine::di::IInitializable {
public:
    static constexpr uint32_t KCoinsReward = 250;
    static constexpr uint32_t KSpinReward = 5;
    static constexpr double KCoinAnimationTime = 0.5;
    static constexpr double KGroupAnimationTime = 1.0;
    static constexpr engine::tween::Ease KGroupAnimationEase = engine::tween::Ease::InOutBack;
    static constexpr double KReceiveCoinsTime = 1.0;
    static constexpr double KAfterCoinsInterval = 0.5;
    static constexpr double KCounterFadeTime = 0.5;
    static constexpr double KBlurFadeOutTime = 0.5;
    static constexpr double KBackgroundFadeOutTime = 1.5;
    static constexpr float KBlurAlpha = 0.3f;
    static constexpr float KPunchStrength = 0.2f;
    static constexpr double KPunchDuration = 0.3;
    static constexpr int KPunchVibrato = 10;
    static constexpr const char* KCoinSprite = "icon/coin";

    // `disposer`: the gameplay scene's lifetime scope.
    WinLevelController(engine::di::Lazy<WinLevelView> lazyView, WinLevelServices services,
                       lifetime::IDisposer& disposer);
    WinLevelController(const WinLevelController&) = delete;
    WinLevelController& operator=(const WinLevelController&) = delete;

    void Initialize() override;

private:
    void InitializeView();
    // A press is taken once and only in `step`: the buttons go deaf (later presses
    // of the album button meet the cover already going up) until the flow wakes them.
    void WireButton(engine::ui::Button& button, WinLevelStep step, std::function<void()> action);
    void PreparePanel();
    void Enter(WinLevelStep step);
    void Advance() { Enter(NextStep(_step)); }

    // Reward: the picture and the reward slide in, and the reward counts up.
    void EnterReward();
    engine::tween::Tween ShowReward();
    void AnimateReward();
    // Pays `times` the reward and advances the level (which saves); spins then wait
    // until the player has seen them, coins (a doubled amount counted up and punched
    // first) fly to the counter; then the flow advances.
    void TakeReward(uint32_t times);
    engine::tween::Tween ReceiveCoinsAnimation(uint32_t coinsToReceive);
    void OnGetDoubleClicked();
    void OnDoubleAdWatched(ads::VideoResult videoResult);

    // Wallpapers: the level's wallpaper, and the chapter's live one after its last level.
    void EnterWallpapers();
    void OpenCollection();
    void LoadCollectionScene();

    // Upgrade: the element the new level's upgrade targets.
    void EnterUpgrade();
    void HideUnlockedUpgrade();

    // Closing: the counter fades, the panel closes, then the picture and the blur.
    void EnterClosing();
    void OnCloseAnimationFinished();
    void ClosePanel();

    // Runs `sequence` with `panel` sliding in alongside its last step; the buttons
    // listen again once it is in.
    void ShowSubPanel(const engine::tween::Sequence& sequence, engine::scene::RectTransform& panel);

    bool RewardSpins() const;
    bool WallpapersShown() const;
    // Loads a level's background into the async slot; a picture that fails to load is
    // logged and replaced by an empty one, so the panel still shows and closes.
    void LoadBackground(int level, std::function<void(const engine::gfx::Sprite&, bool loaded)> onLoaded);
    // `action` while the scene's scope lasts, nothing afterwards.
    std::function<void()> Guarded(std::function<void()> action);
    void SetSequence(const engine::tween::Sequence& sequence, bool completeOnDispose = true);
    engine::gfx::Sprite ArtSprite(const std::string& id);
    engine::tween::Tween AmountCount(float from, float to, double duration, bool truncate);
    // A sub-panel slid in from the left, shown as it starts.
    engine::tween::Tween SlideIn(engine::scene::RectTransform& panel);
    // A sub-panel slid out to the right, hidden once gone.
    engine::tween::Tween SlideOut(engine::scene::RectTransform& panel);
    engine::tween::Tween SlideX(engine::scene::RectTransform& rect, float toX);

    engine::di::Lazy<WinLevelView> _lazyView;
    WinLevelServices _services;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<WinLevelView> _view;
    WinLevelStep _step = WinLevelStep::Hidden;
    bool _clicked = true;
    int _completedLevel = 0;
    std::shared_ptr<engine::rx::SerialDisposable> _asyncDisposable = std::make_shared<engine::rx::SerialDisposable>();
    std::shared_ptr<engine::rx::SerialDisposable> _tweenDisposable = std::make_shared<engine::rx::SerialDisposable>();
    // Alive until the scene's scope ends; late callbacks (ads, the chapter panel,
    // transitions) check it.
    lifetime::AliveToken _alive;
};

}  // namespace level_won
