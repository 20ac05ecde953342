/*
 * Wires the debug panel into three levels of context. The application context owns the one
 * DebugPanel, its view and the script commands; the game context and the gameplay scene add only
 * option containers. All three levels use BindInitializer, which binds a CheatsInitializer holding
 * a function that makes the containers. That function runs in CheatsInitializer::Initialize, not
 * while the bindings are installed, so the services it resolves may be bound by installers that
 * run later.
 */
#include "game/debug/debug_installers.hpp"

#include "engine/assets/asset_loader.hpp"
#include "engine/di/context.hpp"
#include "engine/input/app_events.hpp"
#include "engine/platform/i_clipboard.hpp"
#include "engine/platform/i_player_prefs.hpp"
#include "engine/render/sdl/sdl_overlays.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/debug/cheats_initializer.hpp"
#include "game/debug/debug_panel.hpp"
#include "game/debug/debug_panel_view.hpp"
#include "game/debug/debug_script_commands.hpp"
#include "game/debug/gameplay_cheats.hpp"
#include "game/debug/project_cheats.hpp"
#include "game/debug/push_notification_cheats.hpp"
#include "game/debug/resources_cheats.hpp"
#include "game/debug/savegame_cheats.hpp"
#include "game/debug/time_cheats.hpp"
#include "game/debug/vibration_cheats.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/vibration/i_vibration_service.hpp"
#include "game/frame/vibration/vibration_config.hpp"
#include "game/gameplay/boosters/i_boosters_persistence.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/gameplay_scene/background_view.hpp"
#include "game/gameplay/hud/gameplay_hud_view.hpp"
#include "game/gameplay/hud/hud_view.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/services/notifications/push_notification_service.hpp"

namespace cheats {

using engine::di::Context;
using Containers = std::vector<std::shared_ptr<CheatContainer>>;

namespace {

// Takes the function that makes the containers; CheatsInitializer::Containers names that function
// type, while this file's own Containers is the finished list.
void BindInitializer(Context& context, CheatsInitializer::Containers containers) {
    context
        .Bind<CheatsInitializer>([containers = std::move(containers)](Context& c) {
            // The initializer keeps a reference to `c` and resolves the panel, the disposer and
            // the containers' services from it, so the context must outlive it. The function is
            // copied, which leaves the binding's own copy intact.
            return std::make_shared<CheatsInitializer>(c, containers);
        })
        .AsSelf();
}

}  // namespace

void ProjectDebugInstaller::InstallBindings(Context& context) {
    // The only binding of DebugPanel among these installers. The initializers of the game context
    // and the gameplay scene resolve it too, so all options meet on one panel.
    context.BindInstance(std::make_shared<DebugPanel>()).AsSelf();
    context
        .Bind<DebugPanelView>([](Context& c) {
            return std::make_shared<DebugPanelView>(*c.Resolve<DebugPanel>(),
                                                    *c.Resolve<engine::render::sdl::SdlOverlays>());
        })
        .AsSelf();
    // The script commands get the same panel as the view, so a script and a person at the window
    // change the same state.
    context
        .Bind<DebugScriptCommands>([](Context& c) {
            return std::make_shared<DebugScriptCommands>(*c.Resolve<DebugPanel>(),
                                                         *c.Resolve<engine::input::AppEvents>());
        })
        .AsSelf();
    // ProjectCheats needs no services, so the context goes unused here.
    BindInitializer(context, [](Context&) { return Containers{std::make_shared<ProjectCheats>()}; });
}

void GameContextDebugInstaller::InstallBindings(Context& context) {
    // The order of this list shows on the panel: options and categories with equal sort numbers
    // stay in the order they were added. It also decides which option answers to a name that two
    // containers share, because the panel's lookup stops at the first match.
    BindInitializer(context, [](Context& c) {
        return Containers{
            std::make_shared<TimeCheats>(*c.Resolve<pausing::IPauseService>()),
            std::make_shared<VibrationCheats>(*c.Resolve<vibration::IVibrationService>(),
                                              *c.Resolve<vibration::VibrationConfig>()),
            std::make_shared<ResourcesCheats>(*c.Resolve<resources::IResourcesService>(),
                                              *c.Resolve<persistence::ISlotsPersistence>(),
                                              *c.Resolve<wallpapers::IChestModel>()),
            std::make_shared<SavegameCheats>(SavegameCheats::Services{
                *c.Resolve<savegame::ISavegameService>(), *c.Resolve<scenes::ISceneLoadingService>(),
                *c.Resolve<engine::platform::IClipboard>(), *c.Resolve<engine::platform::IPlayerPrefs>(),
                *c.Resolve<engine::time::IDeviceClock>()}),
            std::make_shared<PushNotificationCheats>(*c.Resolve<notifications::IPushNotificationService>(),
                                                     *c.Resolve<engine::time::IDeviceClock>()),
        };
    });
}

// These options work on the level's own model and views, so this belongs in the gameplay scene's
// context, where they can be resolved. The options go when that scene's disposer is disposed.
void GameplayDebugInstaller::InstallBindings(Context& context) {
    BindInitializer(context, [](Context& c) {
        return Containers{std::make_shared<GameplayCheats>(GameplayCheats::Services{
            *c.Resolve<level::GameModel>(), *c.Resolve<configs::LevelConfig>(),
            *c.Resolve<engine::assets::AssetLoader>(), *c.Resolve<gameplay_scene::BackgroundView>(),
            *c.Resolve<hud::HudView>(), *c.Resolve<hud::GameplayHudView>(), *c.Resolve<upgrades::IUpgradeModel>(),
            *c.Resolve<boosters::IBoostersPersistence>(), *c.Resolve<lifetime::IDisposer>()})};
    });
}

}  // namespace cheats
