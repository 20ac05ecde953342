#include "game/collection/wallpapers/wallpaper_service_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/platform/data_folder.hpp"
#include "game/collection/wallpapers/wallpaper_service.hpp"

namespace wallpapers {

using engine::di::Context;

void WallpaperServiceInstaller::InstallBindings(Context& context) {
    // The desktop's stand-ins for the phone's wallpaper component and photo gallery,
    // both files in the data folder.
    context
        .Bind<engine::platform::FileDeviceWallpaper>([](Context& c) {
            return std::make_shared<engine::platform::FileDeviceWallpaper>(
                c.Resolve<engine::platform::DataFolder>()->Path());
        })
        .As<engine::platform::IDeviceWallpaper>();
    context
        .Bind<engine::platform::FolderPhotoGallery>([](Context& c) {
            return std::make_shared<engine::platform::FolderPhotoGallery>(
                c.Resolve<engine::platform::DataFolder>()->Path() / "gallery");
        })
        .As<engine::platform::IPhotoGallery>();
    // The flag is copied into the factory, which therefore does not need this installer to be
    // alive when it runs.
    context
        .Bind<WallpaperService>([isWallpaperContext = _isWallpaperContext](Context& c) {
            // The service keeps plain references to the platform info and the three device
            // objects, not shared ownership, so they have to outlive it.
            return std::make_shared<WallpaperService>(
                isWallpaperContext, *c.Resolve<engine::platform::IPlatformInfo>(),
                WallpaperSettingsFile(c.Resolve<engine::platform::DataFolder>()->Path()),
                WallpaperService::Device{*c.Resolve<engine::platform::ILiveWallpaperStarter>(),
                                         *c.Resolve<engine::platform::IDeviceWallpaper>(),
                                         *c.Resolve<engine::platform::IPhotoGallery>()});
        })
        .As<IWallpaperService>();
}

}  // namespace wallpapers
