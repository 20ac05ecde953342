/*
 * Chooses between three ways to start: wallpaper, game with stored consent, and game after asking.
 * Each path ends in a chain of scene loads whose last callback removes the start camera. The
 * callbacks capture this object, so it has to stay alive until the chain, including the wait for
 * the player's answer, is over.
 */
#include "game/frame/consent/main_initializer.hpp"

#include "game/frame/scenes/scene_index.hpp"

namespace consent {

using scenes::SceneIndex;

namespace {

constexpr int KWallpaperFrameRate = 30;
constexpr int KGameFrameRate = 60;

}  // namespace

MainInitializer::MainInitializer(scenes::ISceneLoadingService& sceneLoadingService,
                                 const ILiveWallpaperMode& wallpaperService, GdprModel& gdprModel,
                                 engine::loop::FrameLoop& frameLoop, std::weak_ptr<engine::scene::Node> initCamera)
    : _sceneLoadingService(sceneLoadingService),
      _wallpaperService(wallpaperService),
      _gdprModel(gdprModel),
      _frameLoop(frameLoop),
      _initCamera(std::move(initCamera)) {}

void MainInitializer::Initialize() {
    if (_wallpaperService.IsLiveWallpaperMode()) {
        _frameLoop.SetTargetFrameRate(KWallpaperFrameRate);
        _sceneLoadingService.LoadScene(SceneIndex::WALLPAPER, [this] { DestroyInitCamera(); });
        return;
    }
    if (_gdprModel.GdprConsentProvided()) {
        LoadGameContext();
        return;
    }
    // A subject keeps nothing for later subscribers, so the popup's controller must have
    // subscribed before this push. Until the player accepts, no scene is loaded and the frame rate
    // is left alone.
    _gdprModel.OpenPopupSubject().OnNext([this] { LoadGameContext(); });
}

void MainInitializer::LoadGameContext() {
    _frameLoop.SetTargetFrameRate(KGameFrameRate);
    _sceneLoadingService.LoadScene(SceneIndex::GAMECONTEXT, [this] {
        // Requested only from the first load's callback, because the welcome scene's context is a
        // child of the game context and cannot be created before scene 1 is there.
        _sceneLoadingService.LoadScene(SceneIndex::WELCOME, [this] { DestroyInitCamera(); });
    });
}

void MainInitializer::DestroyInitCamera() {
    // Does nothing when the camera has already gone, whether its memory was freed or its node only
    // marked as destroyed.
    if (auto camera = _initCamera.lock(); camera && !camera->IsDestroyed()) camera->Destroy();
}

}  // namespace consent
