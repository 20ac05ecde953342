#pragma once
// Installs an owned wallpaper on the device. On Android (and on the desktop, whose
// stand-ins take the Android paths) a live wallpaper, the welcome one included,
// becomes the live wallpaper: its chapter goes to the settings file and the
// service is started, without a busy indicator or a message. Any other wallpaper's
// full picture becomes the static wallpaper. On iOS every wallpaper's picture is
// saved to the photo gallery, behind the permission popup when writing there is
// denied.
//
// Success is only ever shown for a real one: the gallery's answer is awaited, a
// device that did not take the picture shows nothing, and "WallpaperInstalled" is
// logged only after an install has succeeded. One install runs at a time: a
// request while one runs is ignored, and the busy indicator is held once, from the
// picture's load until the device or gallery has answered.
#include <memory>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/platform/i_platform_info.hpp"
#include "engine/platform/photo_gallery.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/collection/wallpapers/i_wallpaper_service.hpp"
#include "game/collection/wallpapers/wallpaper_item_data.hpp"
#include "game/collection/wallpapers/wallpaper_permission_model.hpp"
#include "game/collection/wallpapers/wallpaper_sprite_service.hpp"
#include "game/frame/busy/i_activity_indicator_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/message/i_generic_message_model.hpp"
#include "game/services/analytics/i_analytics_service.hpp"

namespace wallpapers {

class IWallpaperInstallService {
public:
    virtual ~IWallpaperInstallService() = default;
    // True from an accepted request until its install has ended, however it ended.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Installing() const = 0;
    // For a wallpaper the player owns; ignored while an install runs.
    virtual void Install(WallpaperItemData wallpaper) = 0;
};

class WallpaperInstallService final : public IWallpaperInstallService {
public:
    static constexpr const char* KSuccessTitle = "Success!";
    static constexpr const char* KInstalledMessage = "Wallpaper was installed";
    static constexpr const char* KSavedMessage = "Wallpaper was saved to Photos";
    static constexpr const char* KGalleryFailed = "Saving wallpaper to gallery failed";

    struct Services {
        IWallpaperService& wallpaperService;
        const IWallpaperSpriteService& sprites;
        engine::platform::IPhotoGallery& gallery;
        const engine::platform::IPlatformInfo& platformInfo;
        busy::IActivityIndicatorModel& activityIndicator;
        message::IGenericMessageModel& messages;
        analytics::IAnalyticsService& analytics;
        IWallpaperPermissionModel& permission;
        const engine::loop::FrameScheduler& scheduler;
        lifetime::IDisposer& disposer;
    };

    explicit WallpaperInstallService(Services services);
    WallpaperInstallService(const WallpaperInstallService&) = delete;
    WallpaperInstallService& operator=(const WallpaperInstallService&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<bool>& Installing() const override { return _installing; }
    void Install(WallpaperItemData wallpaper) override;

private:
    bool OnIos() const;
    void InstallLiveWallpaper(WallpaperItemData wallpaper);
    // Holds the busy indicator while the wallpaper's full picture loads and, a frame
    // after it has arrived, hands it to the device or the gallery.
    void InstallPicture(WallpaperItemData wallpaper);
    void SetStaticWallpaper(WallpaperItemData wallpaper, const engine::gfx::Sprite& picture);
    void SaveToGallery(WallpaperItemData wallpaper, const engine::gfx::Sprite& picture);
    void Succeeded(WallpaperItemData wallpaper, const char* message);
    void Finish();

    Services _services;
    engine::rx::ReactiveProperty<bool> _installing{false};
    std::shared_ptr<engine::rx::SerialDisposable> _pending = std::make_shared<engine::rx::SerialDisposable>();
    // False once the game context has ended, so that a late gallery answer finds nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace wallpapers
