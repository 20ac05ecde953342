#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/loop/frame_scheduler.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/pause_service.hpp"
#include "game/frame/savegame/savegame_installer.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/gameplay/board/board_animation_installer.hpp"
#include "game/gameplay/board/game_board_animation_service.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/gameplay/gameplay_scene/gameplay_scene_builder.hpp"
#include "game/gameplay/tutorial/tutorial_installer.hpp"

namespace gameplay_scene::testing {

namespace {

using engine::di::Context;

// A context-owned object that someone else keeps alive.
template <class T>
std::shared_ptr<T> Borrowed(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

std::filesystem::path ScratchFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / "fernwick_gameplay_scene" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

GameplayWorld::GameplayWorld(const std::string& name, const std::string& levelsJson)
    : folder(ScratchFolder(name)),
      clock(engine::time::DateTime(2024, 5, 1, 12, 0, 0, engine::time::DateTimeKind::Utc)),
      loop({.fixedStep = true, .paced = false}),
      router([this] { return Roots(); }) {
    const std::filesystem::path content = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";

    application = Context::CreateRoot();
    application->BindInstance(tweens).AsSelf();
    application->BindInstance(std::make_shared<engine::assets::ArtKit>()).AsSelf();
    application->BindInstance(std::make_shared<engine::platform::Random>(7)).AsSelf();
    application->BindInstance(Borrowed(loop.Scheduler())).AsSelf();
    application->BindInstance(std::make_shared<configs::ElementsConfig>(configs::ConfigLoader::LoadElementsConfig(content)))
        .AsSelf();
    application
        ->BindInstance(std::make_shared<configs::LevelConfig>(
            levelsJson.empty() ? configs::ConfigLoader::LoadLevelConfig(content)
                               : configs::ConfigLoader::ParseLevelConfig(levelsJson)))
        .AsSelf();
    application->BindInstance(std::make_shared<configs::GameConfig>(configs::ConfigLoader::LoadGameConfig(content)))
        .AsSelf();
    application->BindInstance(std::make_shared<FixedSceneLoading>()).As<scenes::ISceneLoadingService>();
    application->Start();

    game = application->CreateChild();
    game->Bind<lifetime::Disposer>().As<lifetime::IDisposer>();
    auto savegameService = std::make_shared<savegame::SavegameService>(folder.string(), clock, appPaused.AsObservable(),
                                                                       appQuit.AsObservable());
    game->BindInstance(savegameService).As<savegame::ISavegameService>();
    game->Install(savegame::SavegameInstaller(savegameService));
    game->BindInstance(audio).As<audio::IAudioService>();
    game->BindInstance(vibration).As<vibration::IVibrationService>();
    game->BindInstance(std::make_shared<FixedUpgrades>()).As<upgrades::IUpgradeModel>();
    game->BindInstance(std::make_shared<SilentAnalytics>()).As<analytics::IAnalyticsService>();
    game->Bind<pausing::PauseService>([this](Context& c) {
            return std::make_shared<pausing::PauseService>(*c.Resolve<lifetime::IDisposer>(), loop.Time());
        })
        .As<pausing::IPauseService>()
        .AsSelf();
    game->Install(board::BoardAnimationInstaller());
    game->Install(tutorial::TutorialInstaller());
    game->Bind<level::GameModel>([](Context& c) {
            return std::make_shared<level::GameModel>(
                *c.Resolve<configs::GameConfig>(), *c.Resolve<configs::LevelConfig>(), *c.Resolve<savegame::Savegame>(),
                *c.Resolve<pausing::IPauseService>(), *c.Resolve<board::IGameBoardAnimationService>(),
                *c.Resolve<savegame::ISavegameService>(), *c.Resolve<analytics::IAnalyticsService>(),
                *c.Resolve<lifetime::IDisposer>(), *c.Resolve<engine::loop::FrameScheduler>());
        })
        .AsSelf();
    game->Start();

    sceneManager.RegisterScene(4, "Gameplay", [this](engine::scene::Node& root) {
        scene = BuildGameplayScene(root, game);
        return [this] { scene->End(); };
    });

    using engine::loop::FramePhase;
    phases.push_back(loop.Add(FramePhase::Tick, [this] { application->Tick(); }));
    phases.push_back(loop.Add(FramePhase::Tweens, [this] {
        tweens->Update(loop.Time().DeltaTime(), loop.Time().UnscaledDeltaTime());
    }));
    phases.push_back(loop.Add(FramePhase::LateUpdate, [this] {
        sceneManager.Update(static_cast<float>(loop.Time().DeltaTime()),
                            static_cast<float>(loop.Time().UnscaledDeltaTime()));
    }));
}

GameplayWorld::~GameplayWorld() {
    for (auto& phase : phases) phase->Dispose();
    application->End();
}

void GameplayWorld::StartLevel() {
    sceneManager.LoadSceneAsync(4);
    loop.Step();
    game->Resolve<pausing::IPauseService>()->Unpause();
    auto& alpha = Board().BoardAlpha();
    auto fade = tweens->To([&alpha] { return alpha.Value(); }, [&alpha](float value) { alpha.SetValue(value); }, 1.0f,
                           0.5);
    game->Resolve<board::IGameBoardAnimationService>()->RegisterAnimation(tweens::ToDisposable(fade, true));
    Settle();
}

void GameplayWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i) loop.Step();
}

void GameplayWorld::Settle(int limit) {
    auto service = game->Resolve<board::IGameBoardAnimationService>();
    for (int i = 0; i < limit && service->AnimationInProgress().Value(); ++i) loop.Step();
    RunFrames(1);
}

int GameplayWorld::Play(const std::string& script) {
    const int64_t start = loop.Time().FrameCount() + 1;
    auto parsed = engine::input::InputScript::Parse(script);
    engine::input::InputScriptPlayer player(parsed, router, appEvents, [this] { return Roots(); });
    const int64_t last = parsed.Actions().empty() ? 0 : parsed.Actions().back().frame;
    auto input = loop.Add(engine::loop::FramePhase::Input,
                          [&] { player.InjectFrame(loop.Time().FrameCount() - start); });
    RunFrames(static_cast<int>(last) + 1);
    input->Dispose();
    Settle();
    return player.SkippedActions();
}

engine::scene::Node& GameplayWorld::SceneRoot() { return *sceneManager.GetSceneByBuildIndex(4).Root(); }

std::vector<engine::scene::Node*> GameplayWorld::Roots() {
    std::vector<engine::scene::Node*> roots;
    for (auto* loaded : sceneManager.LoadedScenes()) roots.push_back(loaded->Root());
    return roots;
}

std::vector<std::vector<int>> GameplayWorld::BoardRows() const {
    std::vector<std::vector<int>> rows;
    for (int y = board::Board::Size - 1; y >= 0; --y) {
        auto& row = rows.emplace_back();
        for (int x = 0; x < board::Board::Size; ++x) {
            const auto& element = Board().Elements()[x][y];
            row.push_back(element ? element->Level().Value() : 0);
        }
    }
    return rows;
}

std::vector<std::vector<int>> GameplayWorld::SavedBoardRows() const {
    const auto json = nlohmann::json::parse(ReadFile(folder / "savegame.json"));
    std::vector<std::vector<int>> rows;
    const auto& saved = json.at("Board").at("Rows");
    for (int y = board::Board::Size - 1; y >= 0; --y)
        rows.push_back(saved.at(static_cast<size_t>(y)).at("Elements").get<std::vector<int>>());
    return rows;
}

int GameplayWorld::SavedConnectTutorial() const {
    return nlohmann::json::parse(ReadFile(folder / "savegame.json")).at("Tutorial").at("ConnectTutorial").get<int>();
}

}  // namespace gameplay_scene::testing
