#pragma once
// The engine objects of one running program, handed by the executable to the
// game's composition, which binds them into the application context. The
// executable owns them; they outlive every context.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/assets/art_kit.hpp"
#include "engine/assets/asset_loader.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/app_events.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/i_back_to_home.hpp"
#include "engine/platform/i_clipboard.hpp"
#include "engine/platform/i_platform_info.hpp"
#include "engine/platform/i_player_prefs.hpp"
#include "engine/platform/i_vibrator.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/live_wallpaper_starter.hpp"
#include "engine/platform/network_state.hpp"
#include "engine/platform/random.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sdl/sdl_overlays.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/template_registry.hpp"
#include "engine/time/i_device_clock.hpp"
#include "engine/tween/tween_manager.hpp"

namespace composition {

struct EngineServices {
    engine::loop::FrameLoop& loop;
    engine::tween::TweenManager& tweens;
    engine::scene::SceneManager& scenes;
    engine::scene::Screen& screen;
    engine::scene::TemplateRegistry& templates;
    engine::assets::AssetLoader& assets;
    engine::assets::ArtKit& artKit;
    engine::audio::AudioMixer& mixer;
    engine::render::Renderer& renderer;
    engine::input::AppEvents& appEvents;
    engine::input::PointerRouter& pointer;
    engine::platform::DataFolder& dataFolder;
    engine::platform::IPlayerPrefs& prefs;
    engine::platform::Random& random;
    engine::platform::AppLifecycle& lifecycle;
    engine::platform::NetworkState& network;
    engine::platform::IPlatformInfo& platformInfo;
    engine::platform::LinkOpener& links;
    engine::platform::IClipboard& clipboard;
    engine::platform::IBackToHome& backToHome;
    engine::platform::IVibrator& vibrator;
    engine::platform::ILiveWallpaperStarter& liveWallpaperStarter;
    engine::time::IDeviceClock& clock;
    engine::render::sdl::SdlOverlays& overlays;  // what the window shows over the scene
    std::filesystem::path contentFolder;  // the shipped configuration files
    bool liveWallpaperMode;
    std::optional<int64_t> openedFromNotification;  // the notification the run was started from
};

}  // namespace composition
