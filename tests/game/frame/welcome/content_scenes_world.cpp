/*
 * Assembles a headless game for tests that load content scenes, with three levels of contexts: the
 * application, the game under it, and one for each loaded scene under the game. The constructor
 * loads the init scene, starts the application, writes the saved level and coins, and starts the
 * game. A test then registers scenes with their installers, loads them through the scene loading
 * and steps the frame loop until a condition holds or a script has been played. The destructor
 * stops the ticking before it ends the contexts.
 */
#include "tests/game/frame/welcome/content_scenes_world.hpp"

#include "engine/platform/random.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/composition/saved_element_levels.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/lifetime/disposer_installer.hpp"
#include "game/frame/pause/pause_service.hpp"
#include "game/frame/persistence/persistence_installer.hpp"
#include "game/frame/resources/resources_installer.hpp"
#include "game/frame/savegame/savegame_installer.hpp"
#include "game/frame/savegame/savegame_service.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "game/frame/scenes/scene_loading_installer.hpp"
#include "game/frame/transitions/screen_fading_view.hpp"
#include "game/frame/transitions/screen_transition_installer.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/board/board_animation_installer.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/gameplay/hud_coins/hud_coins_installer.hpp"
#include "game/gameplay/level/level_installer.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"
#include "game/gameplay/tutorial/tutorial_installer.hpp"
#include "game/services/settings/settings_model.hpp"
#include "tests/support/album_without_wallpapers.hpp"
#include "tests/support/quest_buttons_without_quests.hpp"
#include "tests/support/silent_analytics.hpp"
#include "tests/support/stub_shop.hpp"

namespace content_scenes::testing {

namespace {

using engine::di::Context;

using engine::di::Borrowed;

}  // namespace

ContentScenesWorld::ContentScenesWorld(WorldSettings settings)
    : HeadlessRun("fernwick_content_scenes", settings.name),
      router([this] { return Roots(); }) {
    const std::filesystem::path content = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";

    // Scene 0 first: the scene loading starts from it, and it holds the run's views.
    sceneManager.RegisterScene(scenes::SceneIndex::INIT, "Init", [](engine::scene::Node&) { return [] {}; });
    sceneManager.LoadSceneAsync(scenes::SceneIndex::INIT);
    // The load is only requested until this update; the next line needs the scene's root.
    sceneManager.Update(0, 0);
    auto& initRoot = *sceneManager.GetSceneByBuildIndex(scenes::SceneIndex::INIT).Root();
    const std::weak_ptr<engine::scene::Node> views = initRoot.CreateChild("Views");
    auto overlayCamera = controls::OverlayCameraView::Create(initRoot);

    application = Context::CreateRoot();
    application->Install(lifetime::DisposerInstaller());
    application->BindInstance(tweens).AsSelf();
    application->BindInstance(art).AsSelf();
    // The loop, its scheduler and the scene manager belong to the world, so they are lent to the
    // context. The destructor ends the contexts while they still exist.
    application->BindInstance(Borrowed(loop)).AsSelf();
    application->BindInstance(Borrowed(loop.Scheduler())).AsSelf();
    application->BindInstance(Borrowed(sceneManager)).AsSelf();
    application->BindInstance(std::make_shared<engine::rx::MessageBroker>()).AsSelf();
    application->BindInstance(std::make_shared<configs::LevelConfig>(configs::ConfigLoader::LoadLevelConfig(content)))
        .AsSelf();
    application->BindInstance(std::make_shared<configs::GameConfig>(configs::ConfigLoader::LoadGameConfig(content)))
        .AsSelf();
    application->Install(scenes::SceneLoadingInstaller());
    views::BindViewTemplate<transitions::CloudTransitionView>(*application, views);
    views::BindViewTemplate<transitions::ScreenFadingView>(*application, views);
    // A test's own bindings come last, just before Start; an empty function is skipped.
    if (settings.applicationBindings) settings.applicationBindings(*application);
    application->Start();

    game = application->CreateChild();
    // Built here and not in a factory, so the level and coins are in the save before anything in
    // the game context can resolve it.
    auto savegameService = std::make_shared<savegame::SavegameService>(
        folder.string(), clock, appPaused.AsObservable(), appQuit.AsObservable(),
        composition::MaxSavedElementLevel(configs::ConfigLoader::LoadElementsConfig(content)));
    savegameService->GetSavegame().Progress.Level = settings.savedLevel;
    savegameService->GetSavegame().Resources.Coins = settings.savedCoins;
    game->BindInstance(savegameService).As<savegame::ISavegameService>();
    game->Install(savegame::SavegameInstaller(savegameService));
    game->Install(persistence::PersistenceInstaller());
    game->BindInstance(audio).As<audio::IAudioService>();
    game->BindInstance(upgrades).As<upgrades::IUpgradeModel>();
    game->BindInstance(std::make_shared<test_support::SilentAnalytics>()).As<analytics::IAnalyticsService>();
    game->BindInstance(overlayCamera).AsSelf();
    game->Bind<pausing::PauseService>([this](Context& c) {
            return std::make_shared<pausing::PauseService>(*c.Resolve<lifetime::IDisposer>(), loop.Time());
        })
        .As<pausing::IPauseService>();
    game->Bind<settings::SettingsModel>([](Context& c) {
            return std::make_shared<settings::SettingsModel>(*c.Resolve<lifetime::IDisposer>());
        })
        .As<settings::ISettingsModel>();
    test_support::BindQuestButtonsWithoutQuests(*game);
    game->Install(transitions::ScreenTransitionInstaller());
    game->Install(resources::ResourcesInstaller());
    game->Bind<particles::ParticleTargetService>().As<particles::IParticleTargetService>();
    // One object serves both interfaces, so the shop model and the package pool share their state.
    game->BindInstance(std::make_shared<test_support::StubShop>()).As<shop::IShopModel>().As<shop::IShopPackageModelPool>();
    game->Install(hud_coins::HudCoinsInstaller());
    game->Install(board::BoardAnimationInstaller());
    game->Install(level::LevelInstaller());
    game->Install(tutorial::TutorialInstaller());
    test_support::BindAlbumWithoutWallpapers(*game);
    game->Start();

    // Added after both contexts have started, so no frame ticks a half-built game. The handle is
    // kept because the callback captures this and must be disposed before the world goes.
    phases.push_back(loop.Add(engine::loop::FramePhase::Tick, [this] { application->Tick(); }));
}

ContentScenesWorld::~ContentScenesWorld() {
    // With the phases gone, no frame can tick a context that has ended, and scene contexts end
    // before the application above them. End is called directly, not through the unload callback,
    // which would erase from the map being walked.
    for (auto& phase : phases) phase->Dispose();
    for (auto& [index, context] : sceneContexts) context->End();
    application->End();
}

// Each load of the scene runs the callback, which makes a fresh child of the game context, lets
// the installer bind into it, starts it and returns what to do on unload. The installer stays in
// the callback, so it must be fit to run again on a reload.
void ContentScenesWorld::Register(int sceneIndex, SceneInstaller installer) {
    sceneManager.RegisterScene(sceneIndex, "Scene " + std::to_string(sceneIndex),
                               [this, sceneIndex, installer = std::move(installer)](engine::scene::Node& root) {
                                   auto context = game->CreateChild();
                                   installer(*context, root);
                                   context->Start();
                                   // Recorded only once started, so an installer that throws
                                   // leaves no entry for the destructor to end.
                                   sceneContexts[sceneIndex] = context;
                                   // Holds its own reference to the context, so erasing the map
                                   // entry cannot destroy it while the callback runs.
                                   return [this, sceneIndex, context] {
                                       context->End();
                                       sceneContexts.erase(sceneIndex);
                                   };
                               });
}

std::shared_ptr<int> ContentScenesWorld::RegisterEmpty(int sceneIndex) {
    // Shared by the installer and the caller, so the count stays readable after either is gone: 0
    // before the first load, 2 after a reload.
    auto loads = std::make_shared<int>(0);
    Register(sceneIndex, [loads](engine::di::Context&, engine::scene::Node&) { ++*loads; });
    return loads;
}

void ContentScenesWorld::Load(int sceneIndex) {
    // LoadScene only starts the change; the scene arrives during the frames that RunUntil steps,
    // up to its default limit.
    SceneLoading().LoadScene(sceneIndex, nullptr);
    RunUntil([this, sceneIndex] { return SceneLoading().CurrentSceneIndex().Value() == sceneIndex; });
}

bool ContentScenesWorld::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        // Asked before each step, so a condition that already holds costs no frame.
        if (done()) return true;
        loop.Step();
    }
    // The last step may have fulfilled it. With a limit of 0 this is the only check.
    return done();
}

int ContentScenesWorld::Play(const std::string& script) {
    // Roots are asked for through a callback, so a script that changes scenes can reach the new
    // nodes.
    return test_support::PlayInputScript(loop, router, appEvents, [this] { return Roots(); }, script);
}

std::vector<engine::scene::Node*> ContentScenesWorld::Roots() { return sceneManager.Roots(); }

engine::scene::Node& ContentScenesWorld::SceneRoot(int sceneIndex) {
    // The scene must be loaded, since its root is dereferenced at once; the reference is good
    // until the scene is unloaded.
    return *sceneManager.GetSceneByBuildIndex(sceneIndex).Root();
}

}  // namespace content_scenes::testing
