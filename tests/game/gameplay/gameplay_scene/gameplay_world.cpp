/*
 * Builds a headless run of the game from nested dependency contexts: an application context with
 * configuration and shared engine objects, a game context with save data and models, and a scene
 * context made afresh at each scene load. The constructor wires the first two and only registers
 * how the third is made; LoadScene and StartLevel then bring it up through the screen transition.
 * Nothing advances by itself: time passes only while the loop is stepped, which StartLevel, Settle
 * and Play do. Results are read either from the live board model or from the save file on disk,
 * and the two can differ until the game saves.
 */
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"

#include <nlohmann/json.hpp>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/platform/platform_info.hpp"
#include "engine/platform/text_file.hpp"
#include "game/gameplay/chain_feedback/chain_feedback_config.hpp"
#include "game/gameplay/tutorial/tutorial_config.hpp"
#include "game/progression/complete_chapter/complete_chapter_view.hpp"
#include "game/collection/iap/iap_config.hpp"
#include "game/collection/rewards/received_item_popup_view.hpp"
#include "game/collection/rewards/rewards_installer.hpp"
#include "game/collection/shop/spins_ad_package_model.hpp"
#include "game/composition/gameplay/gameplay_scene_builder.hpp"
#include "game/composition/saved_element_levels.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/lifetime/disposer_installer.hpp"
#include "game/frame/pause/pause_service.hpp"
#include "game/frame/persistence/persistence_installer.hpp"
#include "game/frame/popups/popup_service_installer.hpp"
#include "game/frame/resources/resources_installer.hpp"
#include "game/frame/savegame/savegame_factory.hpp"
#include "game/frame/savegame/savegame_file.hpp"
#include "game/frame/savegame/savegame_installer.hpp"
#include "game/frame/savegame/savegame_serializer.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "game/frame/transitions/cloud_transition_view.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/frame/transitions/screen_fading_view.hpp"
#include "game/frame/transitions/screen_transition_installer.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/board/board_animation_installer.hpp"
#include "game/gameplay/board/game_board_animation_service.hpp"
#include "game/gameplay/boosters/booster_config.hpp"
#include "game/gameplay/boosters/booster_installer.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/gameplay/element_discovered/element_discovered_popup_view.hpp"
#include "game/gameplay/gameplay_scene/level_goal_view.hpp"
#include "game/gameplay/hud_coins/hud_coins_installer.hpp"
#include "game/gameplay/particles/particles_installer.hpp"
#include "game/gameplay/tutorial/tutorial_installer.hpp"
#include "game/progression/level_won/win_level_view.hpp"
#include "game/progression/slots/offline_spins_popup_view.hpp"
#include "game/progression/slots/slot_model_installer.hpp"
#include "game/progression/slots/slots_config.hpp"
#include "game/progression/slots/watch_video_for_spins_popup_view.hpp"
#include "game/services/settings/settings_model.hpp"
#include "tests/support/album_without_wallpapers.hpp"
#include "tests/support/quest_buttons_without_quests.hpp"
#include "tests/support/stub_shop.hpp"

namespace gameplay_scene::testing {

namespace {

using engine::di::Context;

using engine::di::Borrowed;

// Level pictures at half the screen's size: quicker to draw, and the background
// view scales them to cover the view all the same.
std::shared_ptr<engine::assets::ArtKit> MakeArtKit() {
    engine::assets::ArtKitSettings settings;
    settings.pictureSize = {540, 960};
    return std::make_shared<engine::assets::ArtKit>(settings);
}

// How long the scene's start-up may take at most: picture load, cover, fade-in.
constexpr int KStartUpFrameLimit = 300;

// Reads the file anew at each call, so a caller sees what is on disk at that moment. Text that is
// not valid JSON makes parse throw rather than yield an empty value.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(engine::platform::ReadTextFile(file).value());
}

}  // namespace

// The order matters: the save file is written first, the application context is started before its
// child is made, and the scene loader and the tick are added last, when both contexts exist. The
// router's lambda runs Roots() only when called, so the roots are looked up fresh and not fixed at
// construction.
GameplayWorld::GameplayWorld(const std::string& name, const std::string& levelsJson, const PrepareSave& prepare)
    : HeadlessRun("fernwick_gameplay_scene", name),
      router([this] { return Roots(); }) {
    // An empty function tests false, and then no file is written here. Otherwise a fresh savegame
    // is edited in memory and written under the service's own file name, before the service is
    // constructed further down on the same folder.
    if (prepare) {
        auto prepared = savegame::SavegameFactory::Create(clock);
        prepare(prepared);
        savegame::SavegameFile((folder / savegame::SavegameService::KFileName).string())
            .Write(savegame::SavegameSerializer::ToText(prepared, clock.LocalOffset()));
    }
    const std::filesystem::path content = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";

    application = Context::CreateRoot();
    application->Install(lifetime::DisposerInstaller());
    application->BindInstance(tweens).AsSelf();
    auto artKit = MakeArtKit();
    // One art kit is shared by the context, the frame runtime and the goal banner's template, so
    // they all draw on the same instance.
    application->BindInstance(artKit).AsSelf();
    runtime.UseArtKit(artKit);
    // The world holds this object itself and not through a shared pointer, so it is wrapped in
    // Borrowed before binding, as are the loop, clock, lifecycle and templates below.
    application->BindInstance(Borrowed(assets)).AsSelf();
    application->BindInstance(Borrowed(loop)).AsSelf();
    application->BindInstance(std::make_shared<engine::platform::Random>(7)).AsSelf();
    application->BindInstance(Borrowed(loop.Scheduler())).AsSelf();
    application->BindInstance(std::make_shared<configs::ElementsConfig>(configs::ConfigLoader::LoadElementsConfig(content)))
        .AsSelf();
    // Only the level configuration can be replaced by a test. Empty text loads the one under the
    // content folder, anything else is parsed as the configuration itself; the other
    // configurations always come from the content folder.
    application
        ->BindInstance(std::make_shared<configs::LevelConfig>(
            levelsJson.empty() ? configs::ConfigLoader::LoadLevelConfig(content)
                               : configs::ConfigLoader::ParseLevelConfig(levelsJson)))
        .AsSelf();
    application->BindInstance(std::make_shared<configs::GameConfig>(configs::ConfigLoader::LoadGameConfig(content)))
        .AsSelf();
    application->BindInstance(std::make_shared<iap::IapConfig>(iap::IapConfig::Load(content))).As<iap::IIapConfig>();
    application->BindInstance(std::make_shared<slots::SlotsConfig>(slots::SlotsConfig::Load(content)))
        .As<slots::ISlotsConfig>();
    application
        ->BindInstance(std::make_shared<chain_feedback::ChainFeedbackConfig>(
            chain_feedback::ChainFeedbackConfig::Load(content)))
        .AsSelf();
    application->BindInstance(std::make_shared<tutorial::TutorialConfig>(tutorial::TutorialConfig::Load(content)))
        .As<tutorial::ITutorialConfig>();
    application->BindInstance(Borrowed(clock)).As<engine::time::IDeviceClock>();
    application->BindInstance(Borrowed(lifecycle)).AsSelf();
    application->BindInstance(std::make_shared<boosters::BoosterConfig>(boosters::BoosterConfig::Load(content)))
        .As<boosters::IBoosterConfig>();
    application->BindInstance(sceneLoading).As<scenes::ISceneLoadingService>();
    // The covers hang under viewsRoot, which Roots() places after the loaded scenes and before the
    // persistent root, while the popups below go under the persistent root itself.
    views::BindViewTemplate<transitions::ScreenFadingView>(*application, viewsRoot);
    views::BindViewTemplate<transitions::CloudTransitionView>(*application, viewsRoot);
    // Registered under the same id that the pool binding below uses. The lambda copies the shared
    // pointer, so the art kit is still there when a banner is created later.
    templates.Register(LevelGoalView::KTemplateId, [artKit] { return LevelGoalView::Create(*artKit); });
    application->BindInstance(Borrowed(templates)).AsSelf();
    // This is the process-wide default broker, not one per world. A test that subscribes through
    // MessageBroker::Default() therefore receives the events this game publishes, and must dispose
    // its subscription itself.
    application->BindInstance(Borrowed(engine::rx::MessageBroker::Default())).AsSelf();
    application->Install(popups::PopupServiceInstaller());
    views::BindViewPool<LevelGoalView>(*application, LevelGoalView::KTemplateId, 0, viewsRoot);
    // Under the scene manager's persistent root, whose components it updates: the
    // panel's closing animation runs on its animator.
    views::BindViewTemplate<level_won::WinLevelView>(*application, sceneManager.PersistentRoot());
    views::BindViewTemplate<complete_chapter::CompleteChapterView>(*application, sceneManager.PersistentRoot());
    views::BindViewTemplate<slots::OfflineSpinsPopupView>(*application, sceneManager.PersistentRoot());
    views::BindViewTemplate<slots::WatchVideoForSpinsPopupView>(*application, sceneManager.PersistentRoot());
    views::BindViewTemplate<element_discovered::ElementDiscoveredPopupView>(*application,
                                                                            sceneManager.PersistentRoot());
    views::BindViewTemplate<rewards::ReceivedItemPopupView>(*application, sceneManager.PersistentRoot());
    application
        ->BindInstance(std::make_shared<engine::platform::PlatformInfo>(engine::platform::RuntimePlatform::Desktop, false))
        .As<engine::platform::IPlatformInfo>();
    application->Start();

    // A child context also finds what its parent has bound: the GameModel factory below resolves
    // GameConfig and LevelConfig from it, though both are bound on the application.
    game = application->CreateChild();
    // Built by hand because it needs the scratch folder and the world's own pause and quit
    // streams. The same instance is then bound and handed to the installer, so both work on one
    // save. The highest element level allowed in a save is derived from the elements
    // configuration, which is why the application must be set up first.
    auto savegameService = std::make_shared<savegame::SavegameService>(
        folder.string(), clock, appPaused.AsObservable(), appQuit.AsObservable(),
        composition::MaxSavedElementLevel(*application->Resolve<configs::ElementsConfig>()));
    game->BindInstance(savegameService).As<savegame::ISavegameService>();
    game->Install(savegame::SavegameInstaller(savegameService));
    game->Install(persistence::PersistenceInstaller());
    game->Install(boosters::BoostersPersistenceInstaller());
    // Drawn as the game draws it, above the gameplay camera.
    game->BindInstance(controls::OverlayCameraView::Create(*viewsRoot)).AsSelf();
    game->BindInstance(std::make_shared<test_support::NoAds>()).As<ads::IAdsService>();
    game->BindInstance(audio).As<audio::IAudioService>();
    game->BindInstance(vibration).As<vibration::IVibrationService>();
    game->BindInstance(std::make_shared<test_support::StubUpgradeModel>()).As<upgrades::IUpgradeModel>();
    game->BindInstance(std::make_shared<test_support::SilentAnalytics>()).As<analytics::IAnalyticsService>();
    game->Bind<pausing::PauseService>([this](Context& c) {
            return std::make_shared<pausing::PauseService>(*c.Resolve<lifetime::IDisposer>(), loop.Time());
        })
        .As<pausing::IPauseService>()
        .AsSelf();
    game->Bind<settings::SettingsModel>([](Context& c) {
            return std::make_shared<settings::SettingsModel>(*c.Resolve<lifetime::IDisposer>());
        })
        .As<settings::ISettingsModel>();
    test_support::BindQuestButtonsWithoutQuests(*game);
    game->Install(transitions::ScreenTransitionInstaller());
    game->Install(resources::ResourcesInstaller());
    game->Install(particles::ParticlesInstaller(viewsRoot));
    game->BindInstance(std::make_shared<test_support::StubShop>()).As<shop::IShopModel>().As<shop::IShopPackageModelPool>();
    game->Install(hud_coins::HudCoinsInstaller());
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
    game->Install(slots::SlotModelInstaller());
    game->BindInstance(chestPrize).As<slots::ISlotChestPrize>();
    test_support::BindAlbumWithoutWallpapers(*game);
    // Receives only the Ads record of the savegame, not the whole of it, and takes the clock,
    // scheduler and pause stream directly from the world.
    game->Bind<shop::SpinsAdPackageModel>([this](Context& c) {
            return std::make_shared<shop::SpinsAdPackageModel>(
                c.Resolve<savegame::Savegame>()->Ads, *c.Resolve<persistence::ISlotsPersistence>(),
                *c.Resolve<ads::IAdsService>(), clock, loop.Scheduler(), lifecycle.OnApplicationPause(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .As<shop::ISpinsAdPackageModel>();
    game->Install(rewards::RewardsInstaller());
    game->Start();
    // StartLevel() waits on this counter. Subscribing here, before any scene can be loaded, means
    // the first scene's level start is counted too.
    game->Resolve<lifetime::IDisposer>()->Add(Game().StartLevel().Subscribe([this](engine::rx::Unit) { ++_levelStarts; }));

    // Runs at each load of the scene: the new context is a child of the game context and replaces
    // the previous one in `scene`. The returned function ends only the scene context, so models
    // such as GameModel keep their state while the scene is left and entered again. Before the
    // first load `scene` is null, so Board() and ViewPool() may only be used after it.
    sceneManager.RegisterScene(scenes::SceneIndex::GAMEPLAY, "Gameplay", [this](engine::scene::Node& root) {
        scene = game->CreateChild();
        InstallGameplayScene(*scene, root);
        scene->Start();
        return [this] { scene->End(); };
    });

    // Ticks the application context once in the Tick phase of the loop. The handle is kept so that
    // the destructor can remove it.
    phases.push_back(loop.Add(engine::loop::FramePhase::Tick, [this] { application->Tick(); }));
}

// The tick is removed before the context ends, so no frame can call into an ended context.
GameplayWorld::~GameplayWorld() {
    for (auto& phase : phases) phase->Dispose();
    application->End();
}

// The scene manager is called directly because the bound FixedSceneLoading ignores load requests.
// The load starts in the fade's callback, so frames must run before the scene exists.
void GameplayWorld::LoadScene() {
    game->Resolve<transitions::IScreenTransitionService>()->FadeOutToBlack(
        [this] { sceneManager.LoadSceneAsync(scenes::SceneIndex::GAMEPLAY); });
}

// The count is taken before loading and any change ends the wait, so this works for a second load
// as well: from 1 it waits for 2. If the frame limit runs out first, it still settles and returns
// without reporting it; LevelStarts() tells the difference.
void GameplayWorld::StartLevel() {
    const int starts = _levelStarts;
    LoadScene();
    for (int i = 0; i < KStartUpFrameLimit && _levelStarts == starts; ++i) loop.Step();
    Settle();
}

// The check comes before each step, so a board at rest skips the loop and advances by just the one
// closing frame. With the default limit of 600 at most 601 frames run, and an animation may then
// still be in progress.
void GameplayWorld::Settle(int limit) {
    auto service = game->Resolve<board::IGameBoardAnimationService>();
    for (int i = 0; i < limit && service->AnimationInProgress().Value(); ++i) loop.Step();
    RunFrames(1);
}

// The skipped count is kept from the script alone; settling afterwards does not alter it. Roots
// are passed as a function, so nodes are looked up among the scenes loaded at that time. A result
// of 0 means each action found its node.
int GameplayWorld::Play(const std::string& script) {
    const int skipped = test_support::PlayInputScript(loop, router, appEvents, [this] { return Roots(); }, script);
    Settle();
    return skipped;
}

// Requires the gameplay scene to be loaded, since the root is dereferenced without a check.
engine::scene::Node& GameplayWorld::SceneRoot() {
    return *sceneManager.GetSceneByBuildIndex(scenes::SceneIndex::GAMEPLAY).Root();
}

std::vector<engine::scene::Node*> GameplayWorld::Roots() {
    // The world's own views root is drawn just below the persistent root.
    auto roots = sceneManager.Roots();
    // Relies on the persistent root being last in the list: scene, persistent becomes scene,
    // views, persistent. The list must not be empty, or end() - 1 would be invalid.
    roots.insert(roots.end() - 1, viewsRoot.get());
    return roots;
}

std::vector<std::vector<int>> GameplayWorld::BoardRows() const {
    std::vector<std::vector<int>> rows;
    // Counts y down so that the top row comes first. The model is indexed by column, then row,
    // while the result is row, then column: with a board size of 5, the element at x = 2, y = 0
    // lands in rows[4][2].
    for (int y = board::Board::Size - 1; y >= 0; --y) {
        auto& row = rows.emplace_back();
        for (int x = 0; x < board::Board::Size; ++x) {
            const auto& element = Board().Elements()[x][y];
            // An empty cell has no element and is reported as 0.
            row.push_back(element ? element->Level().Value() : 0);
        }
    }
    return rows;
}

std::vector<std::vector<int>> GameplayWorld::SavedBoardRows() const {
    const auto json = ReadJson(folder / "savegame.json");
    std::vector<std::vector<int>> rows;
    const auto& saved = json.at("Board").at("Rows");
    // The file stores its rows from y = 0 upward, so they are read backwards to compare directly
    // with BoardRows(). A missing row or key makes at() throw instead of passing as an empty
    // board.
    for (int y = board::Board::Size - 1; y >= 0; --y)
        rows.push_back(saved.at(static_cast<size_t>(y)).at("Elements").get<std::vector<int>>());
    return rows;
}

// Shows the tutorial value last written to disk; a change in the live TutorialModel appears here
// only after a save.
int GameplayWorld::SavedConnectTutorial() const {
    return ReadJson(folder / "savegame.json").at("Tutorial").at("ConnectTutorial").get<int>();
}

int GameplayWorld::SavedLongestConnect() const {
    return ReadJson(folder / "savegame.json").at("Statistics").at("LongestConnect").get<int>();
}

// Returns a copy, since the parsed document is a temporary that is gone once the statement ends.
nlohmann::json GameplayWorld::SavedSlots() const { return ReadJson(folder / "savegame.json").at("Slots"); }

}  // namespace gameplay_scene::testing
