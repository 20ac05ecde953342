/*
 * Registers a factory that builds the slot machine and exposes the result under ISlotModel and
 * under SlotModel, whose ResetScreenState is not an override.
 */
#include "game/progression/slots/slot_model_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/progression/slots/slot_model.hpp"

namespace slots {

using engine::di::Context;

void SlotModelInstaller::InstallBindings(Context& context) {
    context
        .Bind<SlotModel>([](Context& c) {
            // The model stores references, not these pointers, so the resolved objects must
            // outlive it, the game model behind CurrentLevel included.
            auto gameModel = c.Resolve<level::GameModel>();
            return std::make_shared<SlotModel>(
                *c.Resolve<persistence::ISlotsPersistence>(), *c.Resolve<ISlotsConfig>(),
                *c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<upgrades::IUpgradeModel>(), gameModel->CurrentLevel(),
                gameModel->StartLevel().AsObservable(), *c.Resolve<engine::platform::Random>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .As<ISlotModel>()
        .AsSelf();
}

}  // namespace slots
