/*
 * Registers the factory that builds the tutorial model on the resolved savegame, which must stay
 * alive as long as the model's write-back subscriptions.
 */
#include "game/gameplay/tutorial/tutorial_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"

namespace tutorial {

using engine::di::Context;

void TutorialInstaller::InstallBindings(Context& context) {
    context
        .Bind<TutorialModel>([](Context& c) {
            return std::make_shared<TutorialModel>(*c.Resolve<savegame::Savegame>(), *c.Resolve<lifetime::IDisposer>());
        })
        .As<ITutorialModel>()
        .AsSelf();
}

}  // namespace tutorial
