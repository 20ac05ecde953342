// What the live wallpaper costs the phone: one of its frames at 1080x1920 on SDL's
// software renderer (the settings file read, the drifting lights moved, the scene
// drawn and presented when it shows something new, as the game draws it).
// "core_share" is the part of one core it takes at its 30 frames a second;
// "drawn" the share of frames that needed drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/assets/art_kit.hpp"
#include "engine/platform/live_wallpaper_starter.hpp"
#include "engine/platform/platform_info.hpp"
#include "engine/render/sdl/sdl_renderer.hpp"
#include "engine/scene/camera.hpp"
#include "game/collection/live_wallpaper/live_wallpaper_view.hpp"
#include "game/collection/live_wallpaper/scroll_shader_animator.hpp"
#include "game/collection/wallpapers/wallpaper_service.hpp"

namespace {

constexpr double KFramesPerSecond = 30;

void BM_LiveWallpaperFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "fernwick_bench_live_wallpaper";
    std::filesystem::create_directories(folder);
    engine::platform::PlatformInfo platform(engine::platform::RuntimePlatform::Android, false);
    engine::platform::RecordingLiveWallpaperStarter starter;
    engine::platform::FileDeviceWallpaper deviceWallpaper(folder);
    engine::platform::FolderPhotoGallery gallery(folder / "gallery");
    wallpapers::WallpaperService service(true, platform, wallpapers::WallpaperSettingsFile(folder),
                                         {starter, deviceWallpaper, gallery});
    service.SetLiveWallpaperChapter(1);

    engine::assets::ArtKit art;
    engine::render::sdl::SdlRenderer renderer({.width = 1080, .height = 1920, .offscreen = true});
    auto world = engine::scene::Node::Create("Wallpaper");
    auto cameraNode = world->CreateChild("WallpaperCamera");
    cameraNode->GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraNode->AddComponent<engine::scene::Camera>();
    camera.orthographicSize = 9.6f;
    auto wallpaper = live_wallpaper::LiveWallpaperView::Create(art, service.LiveWallpaperChapter());
    wallpaper->GetComponent<live_wallpaper::LiveWallpaperView>()->Canvas().SetCamera(&camera);
    world->AddChild(wallpaper);
    std::vector<engine::scene::Node*> roots{world.get()};
    auto& drift = *wallpaper->Find("drift")->GetComponent<live_wallpaper::ScrollShaderAnimator>();

    int drawn = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(service.LiveWallpaperChapter());
        drift.Update(0, static_cast<float>(1 / KFramesPerSecond));
        if (!renderer.WouldChange(roots)) continue;
        ++drawn;
        renderer.BeginFrame();
        renderer.Draw(roots);
        renderer.EndFrame();
        renderer.Present();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["core_share"] = elapsed.count() / frames * KFramesPerSecond;
    state.counters["drawn"] = drawn / frames;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LiveWallpaperFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
