#pragma once
// Opens the photo-permission popup whenever installing asks for it; its settings
// button leads to the app's page in the device's settings and closes it, as does
// its cancel button.
#include "engine/di/initializable.hpp"
#include "engine/platform/photo_gallery.hpp"
#include "game/collection/wallpaper_slots/wallpaper_permission_popup_view.hpp"
#include "game/collection/wallpapers/wallpaper_permission_model.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"

namespace wallpaper_slots {

class WallpaperPermissionPopupController final
    : public popups::AbstractPopupController<WallpaperPermissionPopupView>,
      public engine::di::IInitializable {
public:
    struct Services {
        wallpapers::IWallpaperPermissionModel& permissionModel;
        engine::platform::IPhotoGallery& gallery;
        controls::OverlayCameraView& overlayCameraView;
    };

    WallpaperPermissionPopupController(engine::di::Lazy<WallpaperPermissionPopupView> lazyView,
                                       pausing::IPauseService& pauseService, audio::IAudioService& audioService,
                                       popups::IPopupService& popupService, lifetime::IDisposer& disposer,
                                       engine::tween::TweenManager& tweens, Services services);

    void Initialize() override;

private:
    void InitializeView() override;

    Services _services;
};

}  // namespace wallpaper_slots
