#pragma once
// The gameplay top bar. The map button leaves the level for the map at any time,
// also during board animations: clouds cover the screen, the game pauses and the
// map loads; the level is entered again from the map. The coins counter lives as
// long as the scene, and the coins still held back for it when the scene ends are
// released, so no grant is left unshown. The settings button opens the settings
// popup; the map button's dot shows while the album holds a reward to collect.
#include <memory>

#include "engine/di/initializable.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/gameplay/core/i_album_notice.hpp"
#include "game/gameplay/hud/hud_view.hpp"
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/services/settings/i_settings_model.hpp"

namespace hud {

class HudController final : public engine::di::IInitializable {
public:
    HudController(HudView& view, scenes::ISceneLoadingService& sceneLoadingService,
                  transitions::IScreenTransitionService& screenTransitionService,
                  tutorial::ITutorialModel& tutorialModel, pausing::IPauseService& pauseService,
                  hud_coins::HudCoinsController::Factory& hudCoinsFactory, resources::IResourcesService& resourcesService,
                  audio::IAudioService& audioService, settings::ISettingsModel& settingsModel,
                  const album::IAlbumNotice& albumNotice, lifetime::IDisposer& disposer);
    HudController(const HudController&) = delete;
    HudController& operator=(const HudController&) = delete;

    void Initialize() override;

private:
    void OnMapButtonClicked();
    void ExitLevel();
    void LoadMap();

    HudView& _view;
    scenes::ISceneLoadingService& _sceneLoadingService;
    transitions::IScreenTransitionService& _screenTransitionService;
    tutorial::ITutorialModel& _tutorialModel;
    pausing::IPauseService& _pauseService;
    hud_coins::HudCoinsController::Factory& _hudCoinsFactory;
    resources::IResourcesService& _resourcesService;
    audio::IAudioService& _audioService;
    settings::ISettingsModel& _settingsModel;
    const album::IAlbumNotice& _albumNotice;
    lifetime::IDisposer& _disposer;
    lifetime::AliveToken _alive;
};

}  // namespace hud
