/*
 * Binds the factory that turns a tier number into a page model, resolving the model's services
 * from the context at each call.
 */
#include "game/collection/album/album_item_model_installer.hpp"

#include "engine/di/context.hpp"
#include "game/collection/album/album_item_model.hpp"

namespace album {

using engine::di::Context;

void AlbumItemModelInstaller::InstallBindings(Context& context) {
    context.BindFactory<AlbumItemModel::Factory>([](Context& c, int tierNumber) {
        // The model keeps the services as references, and its subscription goes to the disposer
        // resolved here.
        return std::make_shared<AlbumItemModel>(
            tierNumber, AlbumItemModel::Services{*c.Resolve<ICollectionModel>(), *c.Resolve<resources::IResourcesService>(),
                                                 *c.Resolve<persistence::ISlotsPersistence>(),
                                                 *c.Resolve<engine::rx::MessageBroker>(),
                                                 *c.Resolve<lifetime::IDisposer>()});
    });
}

}  // namespace album
