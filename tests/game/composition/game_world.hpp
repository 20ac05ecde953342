#pragma once
// The whole game in-process and headless: the composition the executable builds
// (every context, installer and scene, in the frame order the game ships) on the
// engine's frame runtime, with the platform's recording backends and doubles for
// the installers that reach the device's SDKs (analytics that keeps nothing, ads
// that are never ready). Small pictures; the shipped content files.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/art_kit.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/recording_audio_backend.hpp"
#include "engine/input/app_events.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/desktop_back_to_home.hpp"
#include "engine/platform/live_wallpaper_starter.hpp"
#include "engine/platform/network_state.hpp"
#include "engine/platform/platform_info.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/recording_clipboard.hpp"
#include "engine/platform/recording_link_opener.hpp"
#include "engine/platform/recording_vibrator.hpp"
#include "engine/render/null/null_renderer.hpp"
#include "engine/render/sdl/sdl_overlays.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/template_registry.hpp"
#include "game/composition/game_composition.hpp"
#include "tests/support/headless_world.hpp"

namespace composition::testing {

class GameWorld : public test_support::HeadlessRun {
public:
    // `name` names its scratch folder, the game's data folder. A debug build's world
    // carries the debug panel.
    explicit GameWorld(const std::string& name, bool debugBuild = false);
    ~GameWorld();

    // Runs frames until `done` holds, at most `limit`; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int limit = 1200);
    // Runs frames until a drawn node's path ends in `path` and no screen cover shows,
    // then taps it; false if none showed or the tap found nothing.
    bool TapWhenShown(const std::string& path);
    // Plays an input script whose frames count from the next frame; returns how many
    // actions found no node.
    int Play(const std::string& script);
    // The topmost drawn node whose path ends in `path`, as an input script finds it.
    engine::scene::Node* Find(const std::string& path) const;
    // The save file as it stands on disk once the saves asked for are written.
    nlohmann::json SavedGame() const;

    engine::platform::DataFolder dataFolder{folder};
    engine::platform::PlayerPrefs prefs{folder};
    engine::platform::Random random{7};
    engine::platform::AppLifecycle lifecycle;
    engine::platform::NetworkState network;
    engine::platform::PlatformInfo platformInfo;
    engine::platform::RecordingVibrator vibrator;
    engine::platform::RecordingLiveWallpaperStarter wallpaperStarter;
    engine::platform::RecordingLinkOpener links;
    engine::platform::RecordingClipboard clipboard;
    engine::input::AppEvents appEvents;
    engine::platform::DesktopBackToHome backToHome{[this] { appEvents.Minimize(); }};
    engine::audio::RecordingAudioBackend audioBackend;
    engine::audio::AudioMixer mixer{audioBackend};
    engine::render::NullRenderer renderer;
    engine::render::sdl::SdlOverlays overlays;
    engine::scene::Screen screen{1080, 1920};
    engine::scene::TemplateRegistry templates;
    std::shared_ptr<engine::assets::ArtKit> artKit =
        std::make_shared<engine::assets::ArtKit>(engine::assets::ArtKitSettings{64, 48, {108, 192}});
    engine::input::PointerRouter pointer{[this] { return sceneManager.Roots(); }};
    std::unique_ptr<GameComposition> game;
};

}  // namespace composition::testing
