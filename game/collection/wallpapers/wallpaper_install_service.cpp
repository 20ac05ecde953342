/*
 * Routes an install request by platform and wallpaper kind, and reports success only once it is
 * confirmed. The picture path is asynchronous: InstallPicture sets the busy state, waits for the
 * sprite, then passes it to SaveToGallery or SetStaticWallpaper. A failed load and both of those
 * methods release the busy state through Finish. The live path ends within the call and does not
 * touch that state.
 */
#include "game/collection/wallpapers/wallpaper_install_service.hpp"

#include "engine/platform/log.hpp"
#include "game/frame/controls/as_async_operation_observable.hpp"

namespace wallpapers {

using engine::platform::GalleryPermission;

// Two guards for the end of the game context: disposing _pending drops a load still being waited
// for, and the shared flag covers the gallery callback, which is not held by _pending.
WallpaperInstallService::WallpaperInstallService(Services services) : _services(services) {
    _services.disposer.Add(_pending);
    lifetime::OnDisposal(_services.disposer, [alive = _alive] { *alive = false; });
}

bool WallpaperInstallService::OnIos() const {
    return _services.platformInfo.Platform() == engine::platform::RuntimePlatform::IPhone;
}

void WallpaperInstallService::Install(WallpaperItemData wallpaper) {
    if (_installing.Value()) return;
    if (OnIos()) {
        // Only Denied stops here. Another status goes on to the save, and SaveToGallery checks
        // again if that fails.
        if (_services.gallery.CheckWritePermission() == GalleryPermission::Denied) {
            _services.permission.OpenPermissionPopup().OnNext({});
            return;
        }
        InstallPicture(wallpaper);
        return;
    }
    if (wallpaper.IsLiveWallpaper()) {
        InstallLiveWallpaper(wallpaper);
        return;
    }
    InstallPicture(wallpaper);
}

void WallpaperInstallService::InstallLiveWallpaper(WallpaperItemData wallpaper) {
    // The chapter is written first, and && skips the start when that write fails, so the service
    // is not started for a chapter that was not stored.
    auto& device = _services.wallpaperService;
    // Both log their own failure; a failed step shows nothing and logs no install.
    if (device.SetLiveWallpaperChapter(wallpaper.Chapter) && device.StartLiveWallpaperService()) {
        _services.analytics.LogWallpaperInstalled(wallpaper.Chapter, wallpaper.LevelIndex);
    }
}

void WallpaperInstallService::InstallPicture(WallpaperItemData wallpaper) {
    _installing.SetValue(true);
    _services.activityIndicator.Show(busy::ActivityIndicatorType::Installing);
    auto loaded = controls::AsAsyncOperationObservable(_services.sprites.GetSpriteWallpaper(wallpaper));
    _pending->Set(_services.scheduler.DelayFrame(loaded, 1).Subscribe(
        [this, wallpaper](const engine::assets::LoadResult<engine::gfx::Sprite>& result) {
            // Without Finish on this path _installing would stay true and Install would ignore
            // later requests.
            if (!result.Succeeded()) {
                engine::platform::Log::Error(result.error);
                Finish();
                return;
            }
            if (OnIos()) {
                SaveToGallery(wallpaper, *result.value);
            } else {
                SetStaticWallpaper(wallpaper, *result.value);
            }
        }));
}

void WallpaperInstallService::SetStaticWallpaper(WallpaperItemData wallpaper, const engine::gfx::Sprite& picture) {
    const bool installed = _services.wallpaperService.SetSpriteWallpaper(picture);
    // Finish runs on failure too, and before the message, so the indicator is already hidden when
    // success is shown.
    Finish();
    if (installed) Succeeded(wallpaper, KInstalledMessage);
}

void WallpaperInstallService::SaveToGallery(WallpaperItemData wallpaper, const engine::gfx::Sprite& picture) {
    _services.wallpaperService.SaveWallpaperToGallery(
        picture, [this, wallpaper, alive = _alive](bool success, const std::string&) {
            // The callback shares ownership of the flag, so the flag can be read even after the
            // service is gone. The test must come before any use of the members.
            if (!*alive) return;
            Finish();
            if (success) {
                Succeeded(wallpaper, KSavedMessage);
                return;
            }
            engine::platform::Log::Error(KGalleryFailed);
            if (_services.gallery.CheckWritePermission() == GalleryPermission::Denied) {
                _services.permission.OpenPermissionPopup().OnNext({});
            }
        });
}

void WallpaperInstallService::Succeeded(WallpaperItemData wallpaper, const char* message) {
    _services.messages.ShowMessage(KSuccessTitle, message);
    _services.analytics.LogWallpaperInstalled(wallpaper.Chapter, wallpaper.LevelIndex);
}

void WallpaperInstallService::Finish() {
    _services.activityIndicator.Hide();
    _installing.SetValue(false);
}

}  // namespace wallpapers
