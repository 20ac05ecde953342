#pragma once
// One run of the fernwick executable: it owns the engine objects, chooses the
// real or headless backends, feeds device events to the lifecycle streams and
// runs the engine's frame runtime, adding the device's input and the drawing.
#include <memory>
#include <optional>
#include <string>

#include "app/options.hpp"
#include "engine/assets/art_kit.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/app_events.hpp"
#include "engine/input/input_script_player.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/input/sdl_event_pump.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/desktop_back_to_home.hpp"
#include "engine/platform/i_clipboard.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/network_state.hpp"
#include "engine/platform/platform_info.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/live_wallpaper_starter.hpp"
#include "engine/platform/recording_vibrator.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sdl/sdl_overlays.hpp"
#include "engine/runtime/frame_runtime.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/template_registry.hpp"
#include "engine/time/system_clock.hpp"
#include "game/composition/engine_services.hpp"
#include "game/composition/game_composition.hpp"

namespace app {

class Application final {
public:
    // Throws std::runtime_error when the data folder, the window or the input script cannot be had.
    explicit Application(Options options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    composition::EngineServices Services();
    // Runs until quit or the frame limit; the process's exit code, 1 when a requested
    // screenshot or UI dump was not written.
    int Run();
    // For scenario tests that drive frames themselves.
    engine::loop::FrameLoop& Loop() { return _runtime.Loop(); }
    composition::GameComposition& Game() { return *_game; }

private:
    void WireLoop();
    void WireDeviceEvents();
    void RenderFrame();
    // Logs each screenshot and UI dump asked for at a frame the run never drew.
    void ReportUnreachedFrames();

    Options _options;
    engine::platform::DataFolder _dataFolder;
    engine::platform::PlayerPrefs _prefs;
    engine::platform::Random _random;
    engine::platform::AppLifecycle _lifecycle;
    engine::platform::NetworkState _network;
    engine::platform::PlatformInfo _platformInfo;
    engine::platform::RecordingVibrator _vibrator;
    engine::time::SystemClock _clock;
    engine::runtime::FrameRuntime _runtime;
    engine::loop::FrameLoop& _loop = _runtime.Loop();
    engine::scene::SceneManager& _scenes = _runtime.Scenes();
    engine::assets::AssetLoader& _assets = _runtime.Assets();
    engine::scene::Screen _screen;
    engine::scene::TemplateRegistry _templates;
    std::shared_ptr<engine::assets::ArtKit> _artKit;
    std::unique_ptr<engine::render::Renderer> _renderer;
    // What the window shows over the scene; only a debug build adds any.
    engine::render::sdl::SdlOverlays _overlays;
    std::unique_ptr<engine::platform::LinkOpener> _links;
    std::unique_ptr<engine::platform::IClipboard> _clipboard;
    std::unique_ptr<engine::platform::DesktopBackToHome> _backToHome;
    std::unique_ptr<engine::platform::ILiveWallpaperStarter> _liveWallpaperStarter;
    std::unique_ptr<engine::audio::IAudioBackend> _audioBackend;
    std::unique_ptr<engine::audio::AudioMixer> _mixer;
    engine::input::AppEvents _appEvents;
    engine::input::PointerRouter _pointer;
    std::optional<engine::input::SdlEventPump> _eventPump;
    std::optional<engine::input::InputScriptPlayer> _scriptPlayer;
    bool _drawsEveryFrame = false;
    bool _failed = false;
    engine::rx::CompositeDisposable _subscriptions;
    // The game's suspension while the window is minimised.
    std::shared_ptr<engine::rx::SerialDisposable> _minimised = std::make_shared<engine::rx::SerialDisposable>();
    std::unique_ptr<composition::GameComposition> _game;  // declared last: ends first
};

}  // namespace app
