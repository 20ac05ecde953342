#pragma once
// The live-wallpaper scene: shows the live wallpaper of the chapter the settings
// file names (the welcome wallpaper for 0 or for a chapter the game does not have),
// reads the file every frame and switches when it changes: the newest request wins,
// and the shown wallpaper is replaced only once the new one has loaded. The camera
// draws only while the program has the focus. Each change of the screen's
// orientation is logged, the first one included.
#include <memory>

#include "engine/assets/asset_loader.hpp"
#include "engine/di/initializable.hpp"
#include "engine/di/tickable.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/screen.hpp"
#include "game/collection/live_wallpaper/live_wallpaper_view.hpp"
#include "game/collection/live_wallpaper/screen_orientation.hpp"
#include "game/collection/wallpapers/i_wallpaper_service.hpp"
#include "game/collection/wallpapers/wallpaper_config.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/config/level_config.hpp"

namespace live_wallpaper {

class WallpaperManager final : public engine::di::IInitializable, public engine::di::ITickable {
public:
    struct Scene {
        engine::scene::Camera& camera;
        // Where the wallpapers go.
        engine::scene::Node& root;
        const engine::scene::Screen& screen;
    };

    WallpaperManager(Scene scene, const configs::LevelConfig& levelConfig,
                     const wallpapers::IWallpaperConfig& wallpaperConfig, wallpapers::IWallpaperService& wallpaperService,
                     engine::assets::AssetLoader& loader, const engine::platform::AppLifecycle& lifecycle,
                     lifetime::IDisposer& disposer);

    void Initialize() override;
    void Tick() override;

    // The chapter whose wallpaper is shown, or -1 before the first has loaded.
    int ShownChapter() const { return _shownChapter; }

private:
    void LoadWallpaper(int chapter);
    void Show(const LiveWallpaperTemplate& wallpaper, int chapter);

    Scene _scene;
    const configs::LevelConfig& _levelConfig;
    const wallpapers::IWallpaperConfig& _wallpaperConfig;
    wallpapers::IWallpaperService& _wallpaperService;
    engine::assets::AssetLoader& _loader;
    const engine::platform::AppLifecycle& _lifecycle;
    lifetime::IDisposer& _disposer;
    engine::rx::ReactiveProperty<int> _liveChapter;
    engine::rx::ReactiveProperty<ScreenOrientation> _orientation;
    std::shared_ptr<engine::rx::SerialDisposable> _pendingLoad = std::make_shared<engine::rx::SerialDisposable>();
    std::weak_ptr<engine::scene::Node> _currentWallpaper;
    int _shownChapter = -1;
};

}  // namespace live_wallpaper
