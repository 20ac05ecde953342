#include "game/frame/resources/resources_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"

namespace resources {

void ResourcesInstaller::InstallBindings(engine::di::Context& context) {
    context
        .Bind<ResourcesService>([](engine::di::Context& c) {
            return std::make_shared<ResourcesService>(c.Resolve<savegame::ISavegameService>()->GetSavegame().Resources,
                                                      *c.Resolve<lifetime::IDisposer>(),
                                                      *c.Resolve<engine::loop::FrameScheduler>());
        })
        .As<IResourcesService>();
}

}  // namespace resources
