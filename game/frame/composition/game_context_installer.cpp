/*
 * Builds the savegame service by hand from the data folder path, the device clock and the pause
 * and quit streams, then binds that one object under its interface and its own type.
 */
#include "game/frame/composition/game_context_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/frame/savegame/savegame_installer.hpp"
#include "game/frame/savegame/savegame_service.hpp"

namespace composition {

using engine::di::Context;

void GameContextInstaller::InstallBindings(Context& context) {
    // The file is loaded here, before any other game binding exists.
    auto lifecycle = context.Resolve<engine::platform::AppLifecycle>();
    auto savegameService = std::make_shared<savegame::SavegameService>(
        context.Resolve<engine::platform::DataFolder>()->Path().string(), *context.Resolve<engine::time::IDeviceClock>(),
        lifecycle->OnApplicationPause(), lifecycle->OnApplicationQuit());
    context.BindInstance(savegameService).As<savegame::ISavegameService>().AsSelf();
    // The installer gets the same instance that was just bound, so both work on one save state.
    context.Install(savegame::SavegameInstaller(savegameService));
}

}  // namespace composition
