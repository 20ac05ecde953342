#include "game/frame/lifetime/disposer_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace lifetime {

using engine::di::Context;

void DisposerInstaller::InstallBindings(Context& context) {
    context.Bind<Disposer>().As<IDisposer>().AsSelf().CopyIntoChildren();
    context.BindTransient<TransientDisposer>([](Context&) { return std::make_shared<TransientDisposer>(); })
        .As<ITransientDisposer>()
        .CopyIntoChildren();
    // Copied too, so that the parent scope it is made under is the resolving context's own.
    context
        .BindTransient<CustomLifecycle>(
            [](Context& c) { return std::make_shared<CustomLifecycle>(*c.Resolve<IDisposer>()); })
        .As<ICustomLifecycle>()
        .CopyIntoChildren();
}

}  // namespace lifetime
