/*
 * Binds the wallpaper containers to a factory that gathers their services from the context,
 * including the set that is passed on to the item controllers.
 */
#include "game/collection/wallpaper_slots/wallpaper_slots_installer.hpp"

#include "engine/di/context.hpp"
#include "game/collection/wallpaper_slots/wallpaper_containers.hpp"

namespace wallpaper_slots {

using engine::di::Context;

void WallpaperSlotsInstaller::InstallBindings(Context& context) {
    context
        .Bind<WallpaperContainers>([](Context& c) {
            // The item services are plain references taken from resolved pointers, so the resolved
            // objects must outlive the containers and their controllers.
            return std::make_shared<WallpaperContainers>(WallpaperContainers::Services{
                *c.Resolve<wallpapers::IWallpaperModelPool>(), *c.Resolve<wallpapers::IWallpaperChapterModelPool>(),
                *c.Resolve<configs::LevelConfig>(),
                WallpaperItemController::Services{
                    *c.Resolve<wallpapers::IWallpaperInstallService>(),
                    *c.Resolve<wallpapers::IWallpaperSpriteService>(), *c.Resolve<audio::IAudioService>(),
                    *c.Resolve<engine::assets::ArtKit>(), *c.Resolve<lifetime::IDisposer>()}});
        })
        .AsSelf();
}

}  // namespace wallpaper_slots
