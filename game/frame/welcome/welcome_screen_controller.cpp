#include "game/frame/welcome/welcome_screen_controller.hpp"

#include "game/frame/scenes/scene_index.hpp"

namespace welcome {

void WelcomeScreenController::Initialize() {
    _disposer.Add(_view.PlayButton().OnClick().Subscribe([this](engine::rx::Unit) { StartGame(); }));
}

void WelcomeScreenController::StartGame() {
    _audioService.PlayButtonClickSfx();
    // The callbacks run after this scene may have gone: they hold only services that
    // outlive it (scene loading belongs to the application, transitions to the game).
    _screenTransitionService.FadeOutToClouds(
        [&sceneLoading = _sceneLoadingService, &transitions = _screenTransitionService] {
            sceneLoading.LoadScene(scenes::SceneIndex::MAP, [&transitions] { transitions.FadeIn(nullptr); });
        });
}

}  // namespace welcome
