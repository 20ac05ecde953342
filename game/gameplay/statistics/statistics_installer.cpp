/*
 * Binds a factory that builds the StatisticsModel from the savegame, the message broker and the
 * disposer. The model keeps references, so all three must outlive it.
 */
#include "game/gameplay/statistics/statistics_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/statistics/statistics_model.hpp"

namespace statistics {

using engine::di::Context;

void StatisticsInstaller::InstallBindings(Context& context) {
    context.Bind<StatisticsModel>([](Context& c) {
        return std::make_shared<StatisticsModel>(*c.Resolve<savegame::Savegame>(), *c.Resolve<engine::rx::MessageBroker>(),
                                                 *c.Resolve<lifetime::IDisposer>());
    });
}

}  // namespace statistics
