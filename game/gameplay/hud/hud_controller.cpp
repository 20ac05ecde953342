/*
 * Connects the top bar's view to the services and models behind it, and carries the player from
 * the level to the map. Initialize makes the subscriptions and hands them to the scene's disposer.
 * Leaving is a chain of callbacks: a click starts the clouds, their cover triggers the pause and
 * the map load, and the finished load opens the clouds again.
 */
#include "game/gameplay/hud/hud_controller.hpp"

#include "game/frame/scenes/scene_index.hpp"

namespace hud {

using engine::rx::Unit;
using tutorial::TutorialProgressType;

HudController::HudController(HudView& view, scenes::ISceneLoadingService& sceneLoadingService,
                             transitions::IScreenTransitionService& screenTransitionService,
                             tutorial::ITutorialModel& tutorialModel, pausing::IPauseService& pauseService,
                             hud_coins::HudCoinsController::Factory& hudCoinsFactory,
                             resources::IResourcesService& resourcesService, audio::IAudioService& audioService,
                             settings::ISettingsModel& settingsModel, const album::IAlbumNotice& albumNotice,
                             lifetime::IDisposer& disposer)
    : _view(view), _sceneLoadingService(sceneLoadingService), _screenTransitionService(screenTransitionService),
      _tutorialModel(tutorialModel), _pauseService(pauseService), _hudCoinsFactory(hudCoinsFactory),
      _resourcesService(resourcesService), _audioService(audioService), _settingsModel(settingsModel),
      _albumNotice(albumNotice), _disposer(disposer) {}

// Meant to run once per controller: a second call would add a second set of handlers, and one
// click would then act twice. The handlers capture this, so the disposer must end them before the
// controller goes.
void HudController::Initialize() {
    _disposer.Add(_view.ButtonMap().OnClick().Subscribe([this](Unit) { OnMapButtonClicked(); }));
    _disposer.Add(_view.SettingsButton().OnClick().Subscribe([this](Unit) {
        _audioService.PlayButtonClickSfx();
        _settingsModel.OpenSettingsCommand().OnNext({});
    }));
    // Nothing of the coins controller is kept here; the disposer passed along ties it to the
    // scene.
    _hudCoinsFactory.Create(_view.CoinsView(), _disposer);
    _disposer.Add(_tutorialModel.ShopTutorialActive().Subscribe(
        [this](bool active) { _view.SetOverrideHudCoinsSorting(active); }));
    // The wallpapers tutorial leads from the level through the map button to the album,
    // so while the top bar is on screen that tutorial holds the board.
    _disposer.Add(_tutorialModel.RegisterPresenter(_tutorialModel.WallpapersTutorial()));
    // Only InProgress lifts the map button. Each other state puts it back, whether the tutorial
    // has yet to start or is over.
    _disposer.Add(_tutorialModel.WallpapersTutorial().Subscribe([this](TutorialProgressType state) {
        _view.SetOverrideMapButtonSorting(state == TutorialProgressType::InProgress);
    }));
    _disposer.Add(_albumNotice.RewardsWaiting().Subscribe([this](bool waiting) {
        _view.SetMapNotificationVisible(waiting);
    }));
    // The amount is read at disposal, not now: if 30 coins are held back at that moment, 30 are
    // released. The lambda captures the coins' buffer rather than this, so the resources service
    // has to outlive the scene's disposal.
    lifetime::OnDisposal(_disposer, [&coins = _resourcesService.BufferedCoins()] {
        coins.Debuffer(coins.BufferedAmount());
    });
}

void HudController::OnMapButtonClicked() {
    _audioService.PlayButtonClickSfx();
    ExitLevel();
}

// Only starts the cover. The load waits for the callback, so the change of scene stays hidden
// behind the clouds.
void HudController::ExitLevel() {
    // The scene may have gone by the time the clouds cover it.
    _screenTransitionService.FadeOutToClouds(_alive.Guard([this] { LoadMap(); }));
}

void HudController::LoadMap() {
    _pauseService.Pause();
    // The load's callback may run after this controller is gone, so it captures the transition
    // service and not this. Capturing the local reference is fine after the return, as it refers
    // to the service itself.
    auto& transitions = _screenTransitionService;
    _sceneLoadingService.LoadScene(scenes::SceneIndex::MAP, [&transitions] { transitions.FadeIn({}); });
}

}  // namespace hud
