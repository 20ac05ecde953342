/*
 * Binds the factory that makes an album button's controller: the caller gives the view and the
 * disposer, and the services are looked up in the context at each call.
 */
#include "game/collection/album/album_button_installer.hpp"

#include "engine/di/context.hpp"
#include "game/collection/album/album_button_controller.hpp"

namespace album {

using engine::di::Context;

void AlbumButtonInstaller::InstallBindings(Context& context) {
    context.BindFactory<hud::AlbumButtonFactory>(
        [](Context& c, hud::AlbumButtonView& view, lifetime::IDisposer& disposer) {
            // The controller keeps these services as references without owning them, so they must
            // outlive it.
            return std::make_shared<AlbumButtonController>(
                view, disposer,
                AlbumButtonController::Services{*c.Resolve<audio::IAudioService>(),
                                                *c.Resolve<transitions::IScreenTransitionService>(),
                                                *c.Resolve<scenes::ISceneLoadingService>(),
                                                *c.Resolve<ICollectionModel>(), *c.Resolve<IAlbumNotice>()});
        });
}

}  // namespace album
