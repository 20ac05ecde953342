#pragma once
// The real contexts of a running game, headless, for what the game has so far:
// application (lifetime scopes, tweens, art kit and asset loader, configuration,
// random, scene loading, message broker, popup registry, the covers and the goal
// banner's pool under a views root) -> game (save file in a scratch folder,
// animation registry, tutorial state, level progress, pause, screen transitions,
// coins, reward particles and the coins counter's factory) -> gameplay scene,
// loaded through the scene manager and started by its own start-up. Sounds,
// vibration, analytics and upgrades are recording fakes; scene loading is fixed on
// the gameplay scene unless a test moves it. Frames run on the engine's frame
// runtime at a fixed step; the pointer goes through engine/input's router and
// script player.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/art_kit.hpp"
#include "engine/assets/asset_loader.hpp"
#include "engine/di/context.hpp"
#include "engine/input/app_events.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_script_player.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/template_registry.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "game/frame/savegame/savegame_service.hpp"
#include "game/frame/vibration/i_vibration_service.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/elements/element_view_pool.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "tests/support/counting_chest_prize.hpp"
#include "tests/support/headless_world.hpp"
#include "tests/support/no_ads.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/silent_analytics.hpp"
#include "tests/support/stub_upgrade_model.hpp"

namespace gameplay_scene::testing {

class RecordingVibration final : public vibration::IVibrationService {
public:
    int vibrations = 0;

    bool VibrationEnabled() const override { return true; }
    void SetVibrationEnabled(bool) override {}
    void Vibrate() override { ++vibrations; }
    vibration::VibrationType GetVibrationType() const override { return {}; }
    void SetVibrationType(vibration::VibrationType) override {}
};

// The gameplay scene is the current one from the start; a test may set another.
class FixedSceneLoading final : public scenes::ISceneLoadingService {
public:
    engine::rx::ReactiveProperty<int> current{scenes::SceneIndex::GAMEPLAY};

    const engine::rx::IReadOnlyReactiveProperty<int>& CurrentSceneIndex() const override { return current; }
    void LoadScene(int, Callback) override {}
    void LoadPreviousScene(Callback) override {}
    void ResetToInitScene() override {}
};

class GameplayWorld : public test_support::HeadlessRun {
public:
    // Changes a new game's save file before the game loads it.
    using PrepareSave = std::function<void(savegame::Savegame&)>;

    // `name` names its scratch folder; `levelsJson` replaces the shipped levels file;
    // `prepare`, when given, edits the save file the game starts from.
    explicit GameplayWorld(const std::string& name, const std::string& levelsJson = {}, const PrepareSave& prepare = {});
    ~GameplayWorld();

    // Covers the screen in black, as leaving the map does, and asks for the gameplay
    // scene once covered; returns at once.
    void LoadScene();
    // LoadScene, then frames until the scene's start-up has lifted the cover,
    // unpaused and started the level, and the board has settled after the 0.5 s
    // level-start fade.
    void StartLevel();
    // Runs frames until no board animation runs (at most `limit`).
    void Settle(int limit = 600);
    // Plays an input script whose frames count from the next frame, then settles;
    // returns how many actions found no node.
    int Play(const std::string& script);

    engine::scene::Node& SceneRoot();
    // The loaded scenes, the views root, then the scene manager's persistent root.
    std::vector<engine::scene::Node*> Roots();
    // Levels of the board model, rows from the top (y = 4) down, as a player reads it.
    std::vector<std::vector<int>> BoardRows() const;
    // The Board record of the file on disk, in the same reading order.
    std::vector<std::vector<int>> SavedBoardRows() const;
    int SavedConnectTutorial() const;
    // The Slots record of the file on disk.
    nlohmann::json SavedSlots() const;
    int SavedLongestConnect() const;

    board::BoardModel& Board() const { return *scene->Resolve<board::BoardModel>(); }
    elements::ElementViewPool& ViewPool() const { return *scene->Resolve<elements::ElementViewPool>(); }
    tutorial::TutorialModel& Tutorial() const { return *game->Resolve<tutorial::TutorialModel>(); }
    level::GameModel& Game() const { return *game->Resolve<level::GameModel>(); }
    // How often GameModel.StartLevel has been pushed.
    int LevelStarts() const { return _levelStarts; }

    engine::platform::AppLifecycle lifecycle;
    engine::scene::TemplateRegistry templates;
    // Where the views of no scene live, as under the executable's persistent root.
    std::shared_ptr<engine::scene::Node> viewsRoot = engine::scene::Node::Create("Views");
    std::shared_ptr<FixedSceneLoading> sceneLoading = std::make_shared<FixedSceneLoading>();
    std::shared_ptr<test_support::RecordingAudioService> audio = std::make_shared<test_support::RecordingAudioService>();
    std::shared_ptr<RecordingVibration> vibration = std::make_shared<RecordingVibration>();
    // The slot machine's chest prize: the world has no wallpaper chest.
    std::shared_ptr<test_support::CountingChestPrize> chestPrize = std::make_shared<test_support::CountingChestPrize>();
    std::shared_ptr<engine::di::Context> application;
    std::shared_ptr<engine::di::Context> game;
    std::shared_ptr<engine::di::Context> scene;
    engine::input::PointerRouter router;
    engine::input::AppEvents appEvents;
    std::vector<engine::rx::Disposable> phases;

private:
    int _levelStarts = 0;
};

}  // namespace gameplay_scene::testing
