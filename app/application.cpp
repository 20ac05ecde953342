#include "app/application.hpp"

#include "app/content_folder.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/audio/recording_audio_backend.hpp"
#include "engine/audio/sdl/sdl_audio_backend.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/ui_dump.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/recording_clipboard.hpp"
#include "engine/platform/recording_link_opener.hpp"
#include "engine/platform/sdl/sdl_clipboard.hpp"
#include "engine/platform/sdl/sdl_link_opener.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/null/null_renderer.hpp"
#include "engine/render/sdl/sdl_renderer.hpp"

namespace app {

namespace {

using engine::loop::FramePhase;
using engine::platform::Log;

// Pacing is dropped only when both flags are set: fixedStep with a window is still paced, and so
// is headless without fixedStep.
engine::loop::FrameLoopSettings LoopSettings(const Options& options) {
    // Headless fixed-step runs are replays: as fast as the machine allows.
    return {.fixedStep = options.fixedStep,
            .paced = !(options.fixedStep && options.headless),
            .maxFrames = options.frames};
}

// Pictures are painted on threads of their own, kept on disk in the data folder's
// cache; a fixed-step run gets each one on the frame after it asks, whatever the
// machine, so that replays stay the same.
engine::assets::ArtKitSettings ArtSettings(const Options& options, const engine::platform::DataFolder& folder) {
    engine::assets::ArtKitSettings settings;
    settings.cacheFolder = folder.Path() / "cache" / "art";
    settings.painters = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
    settings.deliversOnNextUpdate = options.fixedStep;
    return settings;
}

// Headless runs draw the phone's 1080x1920 unless told otherwise; a desktop window
// opens at half that.
Options WithWindowSize(Options options) {
    if (!options.windowSize) options.windowSize = options.headless ? WindowSize{1080, 1920} : WindowSize{540, 960};
    return options;
}

engine::platform::DataFolder EnsuredDataFolder(const std::string& path) {
    engine::platform::DataFolder folder(path);
    folder.Ensure();
    return folder;
}

// Pictures are large blocks made and dropped in turn, many on painter threads:
// taken from the system and given back as soon as they go, they never pile up
// as free heap the process keeps.
int ReturnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return 0;
}

}  // namespace

Application::Application(Options options)
    : _options((ReturnLargeBlocksAtOnce(), WithWindowSize(std::move(options)))),
      _dataFolder(EnsuredDataFolder(_options.dataDir)),
      _prefs(_dataFolder.Path()),
      _random(_options.seed),
      _runtime(LoopSettings(_options)),
      _screen(_options.windowSize->width, _options.windowSize->height),
      _artKit(std::make_shared<engine::assets::ArtKit>(ArtSettings(_options, _dataFolder))),
      _pointer([this] { return _scenes.Roots(); }) {
    _loop.SetTargetFrameRate(_options.liveWallpaper ? 30 : 60);
    _screen.SetTestSafeAreaEnabled(_options.testSafeArea);
    _runtime.UseArtKit(_artKit);
    // A scene is shown once the pictures it asked for are painted.
    _scenes.SetReadiness([this] { return !_artKit->IsPainting(); });

    // A headless run draws only the frames it must photograph, offscreen.
    _drawsEveryFrame = !_options.headless;
    const WindowSize size = *_options.windowSize;
    if (_options.headless && _options.screenshots.Empty()) {
        _renderer = std::make_unique<engine::render::NullRenderer>(size.width, size.height);
    } else {
        engine::render::sdl::WindowSettings window;
        window.offscreen = _options.headless;
        window.width = size.width;
        window.height = size.height;
        _renderer = std::make_unique<engine::render::sdl::SdlRenderer>(window);
    }

    if (_options.headless) {
        _links = std::make_unique<engine::platform::RecordingLinkOpener>();
        _clipboard = std::make_unique<engine::platform::RecordingClipboard>();
        _audioBackend = std::make_unique<engine::audio::RecordingAudioBackend>();
        _backToHome = std::make_unique<engine::platform::DesktopBackToHome>([this] { _appEvents.Minimize(); });
        _liveWallpaperStarter = std::make_unique<engine::platform::RecordingLiveWallpaperStarter>();
    } else {
        _links = std::make_unique<engine::platform::SdlLinkOpener>();
        _clipboard = std::make_unique<engine::platform::SdlClipboard>();
        _audioBackend = std::make_unique<engine::audio::SdlAudioBackend>();
        auto* window = static_cast<engine::render::sdl::SdlRenderer&>(*_renderer).Window();
        _backToHome = std::make_unique<engine::platform::DesktopBackToHome>([window] { SDL_MinimizeWindow(window); });
        _eventPump.emplace(_pointer, _appEvents, _overlays);
        _liveWallpaperStarter =
            std::make_unique<engine::platform::ProcessLiveWallpaperStarter>("/proc/self/exe", _dataFolder.Path());
    }
    _mixer = std::make_unique<engine::audio::AudioMixer>(*_audioBackend);

    if (!_options.inputScript.empty())
        _scriptPlayer.emplace(engine::input::InputScript::Load(_options.inputScript), _pointer, _appEvents,
                              [this] { return _scenes.Roots(); });

    WireDeviceEvents();
    WireLoop();
    _game = std::make_unique<composition::GameComposition>(Services());
}

// A run ended by the frame limit gets its quit here; one ended by QuitRequested has already had it
// and gets it again.
Application::~Application() {
    // Quitting saves the game before its contexts end.
    _lifecycle.Quit();
    // The game goes while the services it was handed still exist, and the handlers that capture
    // this are dropped after it.
    _game.reset();
    _subscriptions.Dispose();
}

composition::EngineServices Application::Services() {
    return {_loop, _runtime.Tweens(), _scenes, _screen, _templates, _assets, *_artKit, *_mixer, *_renderer,
            _appEvents, _pointer, _dataFolder, _prefs, _random, _lifecycle, _network, _platformInfo, *_links,
            *_clipboard, *_backToHome, _vibrator, *_liveWallpaperStarter, _clock, _overlays,
            _options.contentDir.empty() ? ContentFolder() : std::filesystem::path(_options.contentDir),
            _options.liveWallpaper, _options.fromNotification};
}

void Application::WireDeviceEvents() {
    // A minimised window is a phone's app in the background: nothing of the game
    // advances until it comes back.
    _subscriptions.Add(_appEvents.Minimized().Subscribe([this](engine::rx::Unit) {
        _lifecycle.SetPaused(true);
        _minimised->Set(_loop.Suspend());
    }));
    _subscriptions.Add(_appEvents.Restored().Subscribe([this](engine::rx::Unit) {
        _minimised->Set(nullptr);
        _lifecycle.SetPaused(false);
    }));
    _subscriptions.Add(_minimised);
    _subscriptions.Add(_appEvents.QuitRequested().Subscribe([this](engine::rx::Unit) {
        _lifecycle.Quit();
        _loop.Quit();
    }));
}

// The runtime updates assets, scenes and tweens; the device's input comes first in
// the frame and the drawing last.
void Application::WireLoop() {
    _subscriptions.Add(_loop.Add(FramePhase::Input, [this] {
        // The screen follows the window, and the game's fitting follows the screen;
        // pointer input is mapped through the fit of the screen as it now is.
        const auto window = _renderer->Fit();
        _screen.Resize(window.WindowWidth(), window.WindowHeight());
        if (_eventPump) _eventPump->Pump(_renderer->Fit());
        if (_scriptPlayer) _scriptPlayer->InjectFrame(_loop.DeviceTime().FrameCount());
    }));
    _subscriptions.Add(_loop.Add(FramePhase::Render, [this] { RenderFrame(); }));
}

void Application::RenderFrame() {
    const int64_t frame = _loop.DeviceTime().FrameCount();
    const auto screenshots = _options.screenshots.FilesAt(frame);
    const auto dumps = _options.uiDumps.FilesAt(frame);
    const auto roots = _scenes.Roots();
    if (!dumps.empty()) {
        const auto list = engine::render::DrawList::Collect(roots);
        for (const auto& file : dumps)
            if (!engine::input::UiDump::Write(list, frame, file)) _failed = true;
    }
    if (!_drawsEveryFrame && screenshots.empty()) return;
    // A window that shows this very frame already is left as it is; what overlays
    // draw is their own, so a window with overlays is drawn every frame.
    if (screenshots.empty() && _overlays.Empty() && !_renderer->WouldChange(roots)) return;
    _renderer->BeginFrame();
    _renderer->Draw(roots);
    _renderer->EndFrame();
    if (auto* window = dynamic_cast<engine::render::sdl::SdlRenderer*>(_renderer.get()))
        _overlays.Draw(*window->Window(), *SDL_GetRenderer(window->Window()));
    for (const auto& file : screenshots) {
        if (_renderer->SaveScreenshot(file)) continue;
        Log::Error("Cannot write the screenshot " + file.string());
        _failed = true;
    }
    _renderer->Present();
}

void Application::ReportUnreachedFrames() {
    const int64_t lastFrame = _loop.DeviceTime().FrameCount();
    auto report = [&](const char* option, const engine::render::FrameRequests& requests) {
        for (const auto& request : requests.Unreached(lastFrame)) {
            Log::Error(fmt::format("Frame {} of {} {}:{} was never reached: the run drew frames 1 to {}", request.frame,
                                   option, request.frame, request.file.string(), lastFrame));
            _failed = true;
        }
    };
    report("--screenshot", _options.screenshots);
    report("--ui-dump", _options.uiDumps);
}

int Application::Run() {
    _loop.Run();
    ReportUnreachedFrames();
    const bool saved = _prefs.Save();
    return _failed || !saved ? 1 : 0;
}

}  // namespace app
