/*
 * Links the play button to the change of scene. Initialize subscribes to the button's clicks and
 * gives the subscription to the disposer; a click then runs StartGame, which plays the sound and
 * starts the fade, whose callback loads the map and fades in once that load reports back.
 */
#pragma once
#include "engine/di/initializable.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/frame/welcome/welcome_screen_view.hpp"

namespace welcome {

// Play: a click, the clouds close, the map loads behind them and they open again.
class WelcomeScreenController final : public engine::di::IInitializable {
public:
    WelcomeScreenController(WelcomeScreenView& view, scenes::ISceneLoadingService& sceneLoadingService,
                            transitions::IScreenTransitionService& screenTransitionService,
                            audio::IAudioService& audioService, lifetime::IDisposer& disposer)
        : _view(view),
          _sceneLoadingService(sceneLoadingService),
          _screenTransitionService(screenTransitionService),
          _audioService(audioService),
          _disposer(disposer) {}

    // The subscription captures `this`, so the disposer has to end it before the controller is
    // destroyed.
    void Initialize() override;

private:
    void StartGame();

    WelcomeScreenView& _view;
    scenes::ISceneLoadingService& _sceneLoadingService;
    transitions::IScreenTransitionService& _screenTransitionService;
    audio::IAudioService& _audioService;
    lifetime::IDisposer& _disposer;
};

}  // namespace welcome
