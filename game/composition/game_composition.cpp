/*
 * Starts and ends the whole program. The constructor fills and starts the application context,
 * registers how each scene fills its own context, hooks the context's tick into the frame loop and
 * finally asks for the first scene. The installers given to Register are stored and run later, so
 * what they need is captured by value.
 */
#include "game/composition/game_composition.hpp"

#include "game/composition/album/album_scene_builder.hpp"
#include "game/composition/config_installer.hpp"
#include "game/composition/engine_installer.hpp"
#include "game/composition/game_context_installer.hpp"
#include "game/composition/live_wallpaper/wallpaper_scene_builder.hpp"
#include "game/composition/gameplay/gameplay_scene_builder.hpp"
#include "game/composition/map/map_scene_builder.hpp"
#include "game/composition/project_installer.hpp"
#include "game/composition/welcome/welcome_scene_builder.hpp"
#include "game/frame/consent/gdpr_installer.hpp"
#include "game/frame/scenes/scene_index.hpp"

namespace composition {

using scenes::SceneIndex;

// The application context is declared before _scenes in the class and is therefore built first, as
// _scenes needs it. The notification id must be set before RegisterScenes copies it.
GameComposition::GameComposition(EngineServices services, SdkInstallers sdk)
    : _application(engine::di::Context::CreateRoot()),
      _scenes(services.scenes, _application),
      _openedFromNotification(services.openedFromNotification) {
    // Engine objects go in first and configuration second, so the project installer can resolve
    // either of them while it installs.
    _application->Install(EngineInstaller(services));
    _application->Install(ConfigInstaller(services.contentFolder));
    _application->Install(ProjectInstaller(services.contentFolder, services.liveWallpaperMode));
    RegisterScenes(std::move(sdk));
    _application->Start();
    _tick = services.loop.Add(engine::loop::FramePhase::Tick, [this] { _application->Tick(); });
    // Comes last, because by now the scene is registered and the application context is started.
    services.scenes.LoadSceneAsync(SceneIndex::INIT);
}

GameComposition::~GameComposition() {
    // The tick callback captures this and uses _application, so it is removed before the context
    // ends; no frame can then tick an ended context.
    _tick->Dispose();
    _application->End();
}

void GameComposition::RegisterScenes(SdkInstallers sdk) {
    _scenes.Register(SceneIndex::INIT, "Init", [](engine::di::Context& context, engine::scene::Node& root) {
        auto camera = root.CreateChild("InitCamera");
        context.Install(consent::InitSceneInstaller(camera));
    });
    // Both captures belong to the lambda, since the sdk parameter is gone once RegisterScenes
    // returns. They are passed on without a move, so the lambda still has them if the scene is
    // loaded again.
    _scenes.Register(SceneIndex::GAMECONTEXT, "GameContext",
                     [opened = _openedFromNotification, sdk = std::move(sdk)](engine::di::Context& context,
                                                                               engine::scene::Node& root) {
                         context.Install(GameContextInstaller(root, opened, sdk));
                     });
    // These functions already take a context and a root node, so they can be registered without a
    // lambda around them.
    _scenes.Register(SceneIndex::WELCOME, "Welcome", welcome::InstallWelcomeScene);
    _scenes.Register(SceneIndex::MAP, "Map", chapter_map::InstallMapScene);
    _scenes.Register(SceneIndex::GAMEPLAY, "Gameplay", gameplay_scene::InstallGameplayScene);
    _scenes.Register(SceneIndex::COLLECTION, "Collection", album_scene::InstallAlbumScene);
    _scenes.Register(SceneIndex::WALLPAPER, "Wallpaper", live_wallpaper::InstallWallpaperScene);
}

}  // namespace composition
