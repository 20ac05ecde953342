/*
 * Runs the start of a level as a chain in which each step begins from the callback of the one
 * before: picture load, scene becoming current, fade of the cover, level start. The subscriptions
 * are handed to the scene's disposer, so the scene's end cuts the chain wherever it stands; the
 * fade's plain callback needs a flag for that.
 */
#include "game/gameplay/gameplay_scene/game_initializer.hpp"

#include <memory>

#include "engine/platform/log.hpp"
#include "game/frame/controls/as_async_operation_observable.hpp"
#include "game/frame/scenes/scene_index.hpp"

namespace gameplay_scene {

void GameInitializer::Initialize() {
    const auto& settings = _levelConfig.GetLevelSettings(_gameModel.CurrentLevel().Value());
    _disposer.Add(controls::AsAsyncOperationObservable(settings.BackgroundSprite(_assetLoader))
                      .Subscribe([this](const engine::assets::LoadResult<engine::gfx::Sprite>& picture) {
                          // A missing picture leaves the camera's plain backdrop; the
                          // level still starts rather than waiting forever.
                          if (picture.Succeeded())
                              _backgroundView.SetBackgroundSprite(*picture.value);
                          else
                              engine::platform::Log::Error(picture.error);
                          FadeInOnceCurrent();
                      }));
}

void GameInitializer::FadeInOnceCurrent() {
    // A scene index that already matches passes at once; First then ends the subscription, so
    // coming back to this index later does not fade twice.
    _disposer.Add(_sceneLoadingService.CurrentSceneIndex()
                      .AsObservable()
                      .Where([](const int& index) { return index == scenes::SceneIndex::GAMEPLAY; })
                      .First()
                      .Subscribe([this](int) {
                          // The cover belongs to the game context and may finish its fade
                          // after this scene has ended (a reset during the fade).
                          auto sceneEnded = std::make_shared<bool>(false);
                          lifetime::OnDisposal(_disposer, [sceneEnded] { *sceneEnded = true; });
                          _screenTransitionService.FadeIn([this, sceneEnded] {
                              if (!*sceneEnded) OnFadeInFinished();
                          });
                      }));
}

void GameInitializer::OnFadeInFinished() {
    // With no popup open this unpauses at once, before StartLevel is sent; otherwise the level
    // starts while still paused and the unpause follows later.
    _disposer.Add(_popupService.AnyPopupsOpen()
                      .AsObservable()
                      .Where([](bool open) { return !open; })
                      .First()
                      .Subscribe([this](bool) { _pauseService.Unpause(); }));
    _gameModel.StartLevel().OnNext({});
}

}  // namespace gameplay_scene
