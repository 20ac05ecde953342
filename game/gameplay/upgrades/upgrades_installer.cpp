#include "game/gameplay/upgrades/upgrades_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/upgrades/upgrade_model.hpp"

namespace upgrades {

using engine::di::Context;

void UpgradesInstaller::InstallBindings(Context& context) {
    context
        .Bind<UpgradeModel>([](Context& c) {
            auto gameModel = c.Resolve<level::GameModel>();
            return std::make_shared<UpgradeModel>(
                *c.Resolve<savegame::Savegame>(), gameModel->CurrentLevel(), gameModel->StartLevel().AsObservable(),
                *c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<configs::ElementsConfig>(),
                *c.Resolve<engine::rx::MessageBroker>(), *c.Resolve<lifetime::IDisposer>());
        })
        .As<IUpgradeModel>()
        .AsSelf();
}

}  // namespace upgrades
