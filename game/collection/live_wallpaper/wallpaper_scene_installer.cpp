/*
 * Binds the scene's camera and a factory for WallpaperManager, which is built from the services
 * the context resolves.
 */
#include "game/collection/live_wallpaper/wallpaper_scene_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/collection/live_wallpaper/wallpaper_manager.hpp"

namespace live_wallpaper {

using engine::di::Context;

void WallpaperSceneInstaller::InstallBindings(Context& context) {
    // Locking a weak handle turns the plain camera reference into the pointer that gets bound.
    context.BindInstance(engine::scene::MakeWeak(_camera).lock()).AsSelf();
    context
        .Bind<WallpaperManager>([&root = _root](Context& c) {
            // The factory captures the root node and not the installer, so it needs only the node
            // to be alive when it runs.
            return std::make_shared<WallpaperManager>(
                WallpaperManager::Scene{*c.Resolve<engine::scene::Camera>(), root, *c.Resolve<engine::scene::Screen>()}, *c.Resolve<configs::LevelConfig>(),
                *c.Resolve<wallpapers::IWallpaperConfig>(), *c.Resolve<wallpapers::IWallpaperService>(),
                *c.Resolve<engine::assets::AssetLoader>(), *c.Resolve<engine::platform::AppLifecycle>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace live_wallpaper
