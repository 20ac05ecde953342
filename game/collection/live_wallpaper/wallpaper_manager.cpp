/*
 * Polls the screen and the chosen chapter each tick into two reactive properties and lets their
 * changes drive the work. A new chapter starts a load, and its result replaces the wallpaper under
 * the scene's root. One serial slot holds the load being waited for, and the shown node is only
 * watched through a weak pointer.
 */
#include "game/collection/live_wallpaper/wallpaper_manager.hpp"

#include <string>

#include "engine/platform/log.hpp"
#include "game/collection/live_wallpaper/live_wallpaper_templates.hpp"
#include "game/frame/controls/as_async_operation_observable.hpp"

namespace live_wallpaper {

WallpaperManager::WallpaperManager(Scene scene, const configs::LevelConfig& levelConfig,
                                   const wallpapers::IWallpaperConfig& wallpaperConfig,
                                   wallpapers::IWallpaperService& wallpaperService, engine::assets::AssetLoader& loader,
                                   const engine::platform::AppLifecycle& lifecycle, lifetime::IDisposer& disposer)
    : _scene(scene),
      _levelConfig(levelConfig),
      _wallpaperConfig(wallpaperConfig),
      _wallpaperService(wallpaperService),
      _loader(loader),
      _lifecycle(lifecycle),
      _disposer(disposer),
      _liveChapter(wallpaperService.LiveWallpaperChapter()),
      _orientation(OrientationOf(scene.screen)) {
    _disposer.Add(_orientation.Subscribe([](ScreenOrientation orientation) {
        engine::platform::Log::Info("Orientation: " + std::string(NameOf(orientation)));
    }));
}

void WallpaperManager::Initialize() {
    // Registered before the first load starts, so disposal also drops a load still under way,
    // whose callback captures this.
    _disposer.Add(_pendingLoad);
    // Subscribing delivers the current chapter at once, which starts the first load without
    // waiting for a tick.
    _disposer.Add(_liveChapter.Subscribe([this](int chapter) { LoadWallpaper(chapter); }));
    _scene.camera.enabled = _lifecycle.IsFocused();
    _disposer.Add(_lifecycle.OnApplicationFocus().Subscribe([this](bool focused) { _scene.camera.enabled = focused; }));
}

void WallpaperManager::Tick() {
    // Polling every frame relies on the properties notifying only when the value differs;
    // otherwise each tick would start another load.
    _orientation.SetValue(OrientationOf(_scene.screen));
    _liveChapter.SetValue(_wallpaperService.LiveWallpaperChapter());
}

void WallpaperManager::LoadWallpaper(int chapter) {
    // Chapters count from 1: with five of them, 1 to 5 are known, while 0, 6 and negative numbers
    // get the welcome wallpaper and are shown as 0.
    const bool known = chapter >= 1 && static_cast<size_t>(chapter) <= _levelConfig.Chapters().size();
    const std::string id = known ? _levelConfig.GetChapterSettings(chapter).LiveWallpaper()
                                 : _wallpaperConfig.WelcomeWallpaper();
    const int shown = known ? chapter : 0;
    auto load = _loader.LoadAsync<LiveWallpaperTemplate>(engine::assets::AssetReference(id));
    // Setting the slot disposes the previous subscription, so a slow older load cannot replace the
    // wallpaper of a newer request.
    _pendingLoad->Set(controls::AsAsyncOperationObservable(load).Subscribe(
        [this, shown](const engine::assets::LoadResult<LiveWallpaperTemplate>& result) {
            if (!result.Succeeded()) {
                // A failed load leaves the current wallpaper and the shown chapter as they were.
                engine::platform::Log::Error("Cannot load the live wallpaper " + result.id + ": " + result.error);
                return;
            }
            Show(*result.value, shown);
        }));
}

void WallpaperManager::Show(const LiveWallpaperTemplate& wallpaper, int chapter) {
    // The node may already have been released or destroyed along with the scene, so both are
    // checked before destroying it.
    if (auto current = _currentWallpaper.lock(); current && !current->IsDestroyed()) current->Destroy();
    auto view = wallpaper();
    // The scene's camera is assigned before the view joins the tree, so the canvas is never there
    // without it.
    view->GetComponent<LiveWallpaperView>()->Canvas().SetCamera(&_scene.camera);
    _scene.root.AddChild(view);
    _currentWallpaper = view;
    _shownChapter = chapter;
    engine::platform::Log::Info("Live wallpaper: chapter " + std::to_string(chapter));
}

}  // namespace live_wallpaper
