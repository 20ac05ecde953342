/*
 * Creates the two HUD views under the scene's root and registers them, with their controllers, in
 * the scene's context. CreateHudViews has to run first, since its result is what HudInstaller is
 * constructed with. The controllers are bound as factories that look up their dependencies when
 * they are called.
 */
#include "game/gameplay/hud/hud_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/hud/gameplay_hud_controller.hpp"
#include "game/gameplay/hud/hud_controller.hpp"
#include "game/services/settings/i_settings_model.hpp"

namespace hud {

using engine::di::Context;

namespace {

// TView must sit on viewRoot itself, because the component found there is dereferenced unchecked.
// Both Create methods meet this by adding their view to the root they return.
template <class TView>
std::shared_ptr<TView> AddView(engine::scene::Node& root, std::shared_ptr<engine::scene::Node> viewRoot) {
    root.AddChild(viewRoot);
    return engine::scene::SharedOf(*viewRoot->GetComponent<TView>());
}

}  // namespace

// A braced list is evaluated left to right, so the gameplay HUD becomes a child of the root before
// the top bar does.
HudViews CreateHudViews(engine::scene::Node& root, engine::assets::ArtKit& art, engine::tween::TweenManager& tweens) {
    return {AddView<GameplayHudView>(root, GameplayHudView::Create(art, tweens)),
            AddView<HudView>(root, HudView::Create(art, tweens))};
}

void HudInstaller::InstallBindings(Context& context) {
    context.BindInstance(_views.gameplayHudView).AsSelf();
    context.BindInstance(_views.hudView).AsSelf();
    context
        .Bind<GameplayHudController>([](Context& c) {
            // The controller stores plain references and shares no ownership, so the context must
            // keep these objects alive for as long as it lives. BoardAlpha is a property inside
            // the board model, which ties the controller to that model's lifetime too.
            return std::make_shared<GameplayHudController>(
                *c.Resolve<level::GameModel>(), *c.Resolve<GameplayHudView>(), *c.Resolve<elements::ElementSprites>(),
                *c.Resolve<configs::LevelConfig>(), c.Resolve<board::BoardModel>()->BoardAlpha(),
                *c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<particles::IParticleTargetService>(),
                *c.Resolve<pausing::IPauseService>(), *c.Resolve<board::IGameBoardAnimationService>(),
                *c.Resolve<upgrades::IUpgradeModel>(), *c.Resolve<slots::ISlotModel>(),
                *c.Resolve<persistence::ISlotsPersistence>(), *c.Resolve<audio::IAudioService>(),
                *c.Resolve<popups::IPopupService>(), *c.Resolve<engine::rx::MessageBroker>(),
                *c.Resolve<engine::tween::TweenManager>(), *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    context
        .Bind<HudController>([](Context& c) {
            // The coins controller is resolved as a factory because HudController creates it in
            // Initialize, where it passes in the coins view.
            return std::make_shared<HudController>(
                *c.Resolve<HudView>(), *c.Resolve<scenes::ISceneLoadingService>(),
                *c.Resolve<transitions::IScreenTransitionService>(), *c.Resolve<tutorial::ITutorialModel>(),
                *c.Resolve<pausing::IPauseService>(), *c.Resolve<hud_coins::HudCoinsController::Factory>(),
                *c.Resolve<resources::IResourcesService>(), *c.Resolve<audio::IAudioService>(),
                *c.Resolve<settings::ISettingsModel>(), *c.Resolve<album::IAlbumNotice>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace hud
