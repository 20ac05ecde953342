/*
 * Binds a factory that builds the ElementSelectionModel from seven resolved services, so that one
 * binding serves both the interface and the concrete type.
 */
#include "game/gameplay/selection/selection_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/selection/element_selection_model.hpp"

namespace selection {

using engine::di::Context;

void SelectionInstaller::InstallBindings(Context& context) {
    context
        .Bind<ElementSelectionModel>([](Context& c) {
            // The resolved services are dereferenced and the model stores references, so being
            // passed here does not extend their lives.
            return std::make_shared<ElementSelectionModel>(
                *c.Resolve<board::IBoardGameModel>(), *c.Resolve<board::BoardModel>(),
                *c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<ISelectionFeedback>(),
                *c.Resolve<ISelectionBoosters>(), *c.Resolve<engine::rx::MessageBroker>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .As<IElementSelectionModel>()
        .AsSelf();
}

}  // namespace selection
