/*
 * Wires the upgrade model and its popup into the context. The popup's controller receives the
 * model through its interface, so both share one upgrade state, while the level signals come from
 * the game model.
 */
#include "game/gameplay/upgrades/upgrades_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/upgrades/upgrade_model.hpp"
#include "game/gameplay/upgrades/upgrades_popup_controller.hpp"

namespace upgrades {

using engine::di::Context;

void UpgradesInstaller::InstallBindings(Context& context) {
    context
        .Bind<UpgradeModel>([](Context& c) {
            // The current level and the start signal are taken from the same game model.
            // UpgradeModel stores references to most of what it is given here, so those objects
            // must outlive it.
            auto gameModel = c.Resolve<level::GameModel>();
            return std::make_shared<UpgradeModel>(
                *c.Resolve<savegame::Savegame>(), gameModel->CurrentLevel(), gameModel->StartLevel().AsObservable(),
                *c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<configs::ElementsConfig>(),
                *c.Resolve<engine::rx::MessageBroker>(), *c.Resolve<lifetime::IDisposer>());
        })
        .As<IUpgradeModel>()
        .AsSelf();
    context
        .Bind<UpgradesPopupController>([](Context& c) {
            return std::make_shared<UpgradesPopupController>(
                popups::PopupParts<UpgradesPopupView>::Resolve(c), *c.Resolve<controls::OverlayCameraView>(),
                *c.Resolve<IUpgradeModel>(), *c.Resolve<configs::ElementsConfig>(),
                *c.Resolve<engine::assets::ArtKit>(), *c.Resolve<tutorial::ITutorialModel>());
        })
        .AsSelf();
}

}  // namespace upgrades
