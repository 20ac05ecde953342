#pragma once
// The real contexts around the content scenes, headless: application (tweens, art
// kit, configuration, lifetime scopes, scene loading over the engine's scene
// manager) -> game (save file in a scratch folder, level progress, pause, board
// animations, coins with their counters and particle targets, the screen
// transitions with their covers) -> one context per content
// scene, made when its scene loads and ended when it unloads. Scene 0 stays loaded
// and holds the covers and the overlay camera. Sounds and upgrades are recording
// fakes. Frames run on the engine's frame runtime at a fixed step; the pointer goes
// through engine/input.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/input/app_events.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/cloud_transition_view.hpp"
#include "tests/support/headless_world.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/stub_upgrade_model.hpp"

namespace content_scenes::testing {

struct WorldSettings {
    // Names the scratch folder.
    std::string name;
    // The level the save file holds when the game context starts.
    int savedLevel = 1;
    uint32_t savedCoins = 0;
    // More application bindings, made before the application context starts.
    std::function<void(engine::di::Context&)> applicationBindings;
};

class ContentScenesWorld : public test_support::HeadlessRun {
public:
    using SceneInstaller = std::function<void(engine::di::Context&, engine::scene::Node&)>;

    explicit ContentScenesWorld(WorldSettings settings);
    ~ContentScenesWorld();

    // A content scene whose context is filled by `installer`.
    void Register(int sceneIndex, SceneInstaller installer);
    // An empty content scene; the returned count grows at each load.
    std::shared_ptr<int> RegisterEmpty(int sceneIndex);

    // Loads a scene through the game's scene loading and runs frames until it is current.
    void Load(int sceneIndex);
    // Runs frames until `done` holds, at most `limit`; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int limit = 600);
    // Plays an input script whose frames count from the next frame; returns how
    // many actions found no node.
    int Play(const std::string& script);

    std::vector<engine::scene::Node*> Roots();
    engine::scene::Node& SceneRoot(int sceneIndex);
    bool IsLoaded(int sceneIndex) const { return sceneManager.IsLoaded(sceneIndex); }
    // The context of a loaded content scene.
    engine::di::Context& SceneContext(int sceneIndex) { return *sceneContexts.at(sceneIndex); }
    scenes::ISceneLoadingService& SceneLoading() { return *application->Resolve<scenes::ISceneLoadingService>(); }
    transitions::CloudTransitionView& Clouds() { return *game->Resolve<transitions::CloudTransitionView>(); }
    savegame::Savegame& Save() { return *game->Resolve<savegame::Savegame>(); }

    // Small pictures: the tests look at which picture shows, not at its pixels.
    std::shared_ptr<engine::assets::ArtKit> art =
        std::make_shared<engine::assets::ArtKit>(engine::assets::ArtKitSettings{64, 48, {108, 192}});
    std::shared_ptr<test_support::RecordingAudioService> audio = std::make_shared<test_support::RecordingAudioService>();
    std::shared_ptr<test_support::StubUpgradeModel> upgrades = std::make_shared<test_support::StubUpgradeModel>(1);
    std::shared_ptr<engine::di::Context> application;
    std::shared_ptr<engine::di::Context> game;
    std::map<int, std::shared_ptr<engine::di::Context>> sceneContexts;
    engine::input::PointerRouter router;
    engine::input::AppEvents appEvents;
    std::vector<engine::rx::Disposable> phases;
};

}  // namespace content_scenes::testing
