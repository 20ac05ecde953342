#include "game/collection/wallpapers/wallpaper_service_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/platform/data_folder.hpp"
#include "game/collection/wallpapers/wallpaper_service.hpp"

namespace wallpapers {

using engine::di::Context;

void WallpaperServiceInstaller::InstallBindings(Context& context) {
    context
        .Bind<WallpaperService>([isWallpaperContext = _isWallpaperContext](Context& c) {
            return std::make_shared<WallpaperService>(
                isWallpaperContext, *c.Resolve<engine::platform::IPlatformInfo>(),
                WallpaperSettingsFile(c.Resolve<engine::platform::DataFolder>()->Path()),
                *c.Resolve<engine::platform::ILiveWallpaperStarter>());
        })
        .As<IWallpaperService>();
}

}  // namespace wallpapers
