/*
 * Makes the engine objects of the running program resolvable from the application context and sets
 * the default sprite atlas for texts. The objects are wrapped with Borrowed, since the executable
 * keeps ownership. The atlas holds a single sprite, the coin at index 0; if the art kit has no
 * coin icon, an empty sprite takes its place. The content folder, the live wallpaper flag and the
 * notification id are not bound here, because GameComposition passes them on by hand.
 */
#include "game/composition/engine_installer.hpp"

#include "engine/di/borrowed.hpp"
#include "engine/di/context.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/ui/sprite_atlas.hpp"
#include "engine/ui/text.hpp"

namespace composition {

using engine::di::Borrowed;

void EngineInstaller::InstallBindings(engine::di::Context& context) {
    auto& s = _services;
    context.BindInstance(Borrowed(s.loop)).AsSelf();
    // The loop's time and scheduler are bound beside the loop, so a class that needs only one of
    // them, as the album controller needs the FrameScheduler, does not have to take the whole
    // loop.
    context.BindInstance(Borrowed(s.loop.Time())).AsSelf();
    context.BindInstance(Borrowed(s.loop.Scheduler())).AsSelf();
    context.BindInstance(Borrowed(s.tweens)).AsSelf();
    context.BindInstance(Borrowed(s.scenes)).AsSelf();
    context.BindInstance(Borrowed(s.screen)).AsSelf();
    context.BindInstance(Borrowed(s.templates)).AsSelf();
    context.BindInstance(Borrowed(s.assets)).AsSelf();
    context.BindInstance(Borrowed(s.artKit)).AsSelf();
    context.BindInstance(Borrowed(s.mixer)).AsSelf();
    context.BindInstance(Borrowed(s.renderer)).AsSelf();
    context.BindInstance(Borrowed(s.appEvents)).AsSelf();
    context.BindInstance(Borrowed(s.pointer)).AsSelf();
    context.BindInstance(Borrowed(s.dataFolder)).AsSelf();
    context.BindInstance(Borrowed(s.prefs)).AsSelf();
    context.BindInstance(Borrowed(s.random)).AsSelf();
    context.BindInstance(Borrowed(s.lifecycle)).AsSelf();
    context.BindInstance(Borrowed(s.network)).AsSelf();
    // The field is declared as an interface, and consumers resolve it as IPlatformInfo without
    // knowing the concrete class.
    context.BindInstance(Borrowed(s.platformInfo)).AsSelf();
    context.BindInstance(Borrowed(s.links)).AsSelf();
    context.BindInstance(Borrowed(s.clipboard)).AsSelf();
    context.BindInstance(Borrowed(s.backToHome)).AsSelf();
    context.BindInstance(Borrowed(s.vibrator)).AsSelf();
    context.BindInstance(Borrowed(s.liveWallpaperStarter)).AsSelf();
    context.BindInstance(Borrowed(s.clock)).AsSelf();
    context.BindInstance(Borrowed(s.overlays)).AsSelf();
    // The broker is not among the services: it comes from MessageBroker::Default() and is borrowed
    // like the rest.
    context.BindInstance(Borrowed(engine::rx::MessageBroker::Default())).AsSelf();
    // Prices in texts show the coin inline: "<sprite index=0>300".
    engine::ui::Text::SetDefaultSpriteAtlas(std::make_shared<engine::ui::SpriteAtlas>(
        std::vector<engine::gfx::Sprite>{s.artKit.Sprite("icon/coin").value_or(engine::gfx::Sprite{})}));
}

}  // namespace composition
