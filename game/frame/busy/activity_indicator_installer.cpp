/*
 * Binds the model under its interface and the controller through a factory, which hands the
 * controller a lazy view so that building the controller does not build the view.
 */
#include "game/frame/busy/activity_indicator_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/di/lazy.hpp"
#include "game/frame/busy/activity_indicator_controller.hpp"
#include "game/frame/busy/activity_indicator_model.hpp"

namespace busy {

using engine::di::Context;

void ActivityIndicatorInstaller::InstallBindings(Context& context) {
    context.Bind<ActivityIndicatorModel>().As<IActivityIndicatorModel>();
    // The controller keeps the model and the disposer as plain references, so both must outlive
    // it.
    context.Bind<ActivityIndicatorController>([](Context& c) {
        return std::make_shared<ActivityIndicatorController>(engine::di::Lazy<ActivityIndicatorView>(c),
                                                             *c.Resolve<IActivityIndicatorModel>(),
                                                             *c.Resolve<lifetime::IDisposer>());
    });
}

}  // namespace busy
