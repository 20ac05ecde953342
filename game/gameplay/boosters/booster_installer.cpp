/*
 * Tells the dependency injection context how to build the booster objects, in one installer for
 * the gameplay scene and one for the stocks behind them. The scene installer binds views and
 * effect pools, then the shared models, then the controllers that connect the two. Two shared
 * models carry the flow. The selection model links the booster models, the use overlay and the buy
 * popup, while the effect model links the Organize, Evolve and Combine models to the controllers
 * that draw their effects. Most factories resolve their arguments from the context they are
 * handed, so a new constructor parameter also needs a binding that this context can reach.
 */
#include "game/gameplay/boosters/booster_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/di/lazy.hpp"
#include "engine/platform/random.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/boosters/booster_model_pool.hpp"
#include "game/gameplay/boosters/booster_use_overlay_controller.hpp"
#include "game/gameplay/boosters/boosters_initializer.hpp"
#include "game/gameplay/boosters/boosters_persistence.hpp"
#include "game/gameplay/boosters/buy_booster_popup_controller.hpp"
#include "game/gameplay/boosters/combine_lightning_effect_controller.hpp"
#include "game/gameplay/boosters/evolve_butterfly_effect_controller.hpp"
#include "game/gameplay/boosters/organize_wave_effect_controller.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "game/gameplay/level/game_model.hpp"

namespace boosters {

namespace {

using engine::di::Context;

// Binds a pool of views under `parent`, each made by the view's own static `Create` with the art
// kit. A type used here must therefore offer a `Create` that accepts an `ArtKit&`.
template <class View>
void BindEffectPool(Context& context, const std::shared_ptr<engine::scene::Node>& parent) {
    views::BindViewPool<View>(
        context, [](Context& c) { return View::Create(*c.Resolve<engine::assets::ArtKit>()); }, 0, parent);
}

// Gathers what all four booster models take in common, so the pool factory resolves these once and
// hands the same bundle to each model.
BoosterModelServices ModelServices(Context& c) {
    auto& gameModel = *c.Resolve<level::GameModel>();
    const auto& currentLevel = gameModel.CurrentLevel();
    // The initialiser is positional, so its entries must stay in the order in which
    // `BoosterModelServices` declares them.
    return {*c.Resolve<IBoostersPersistence>(),
            *c.Resolve<IBoosterSelectionModel>(),
            *c.Resolve<tutorial::ITutorialModel>(),
            *c.Resolve<IBoosterConfig>(),
            gameModel.StartLevel().AsObservable().Select([&currentLevel](engine::rx::Unit) { return currentLevel.Value(); }),
            *c.Resolve<engine::rx::MessageBroker>(),
            *c.Resolve<lifetime::IDisposer>()};
}

}  // namespace

void BoosterInstaller::InstallBindings(Context& context) {
    // These three views are bound as templates and reach their controllers through `Lazy`. The
    // butterfly, seed and lightning views below are pooled instead, and their controllers take the
    // pools.
    views::BindViewTemplate<BoosterUseOverlayView>(context, _viewsParent);
    views::BindViewTemplate<BuyBoosterPopupView>(context, _viewsParent);
    views::BindViewTemplate<OrganizeWaveEffectView>(context, _viewsParent);
    BindEffectPool<EvolveButterflyView>(context, _viewsParent);
    BindEffectPool<EvolveButterflySeedView>(context, _viewsParent);
    BindEffectPool<CombineLightningView>(context, _viewsParent);

    // Bound by interface because the models and the controllers both resolve these. They must meet
    // at the same selection and effect state for a change on one side to be seen on the other.
    context.Bind<BoosterSelectionModel>().As<IBoosterSelectionModel>();
    context.Bind<BoosterEffectModel>().As<IBoosterEffectModel>();
    // One pool answers to two interfaces: `IBoosterModelPool` for the booster code here and
    // `ISelectionBoosters` for the chain selection. Swap is the only model built without the
    // effect model and audio, Evolve also takes the random source, and Combine also takes the
    // board game model.
    context
        .Bind<BoosterModelPool>([](Context& c) {
            const BoosterModelServices services = ModelServices(c);
            auto& board = *c.Resolve<board::BoardModel>();
            auto& effects = *c.Resolve<IBoosterEffectModel>();
            auto& audio = *c.Resolve<audio::IAudioService>();
            return std::make_shared<BoosterModelPool>(
                *c.Resolve<IBoosterSelectionModel>(),
                std::make_shared<OrganizeBoosterModel>(services, board, effects, audio),
                std::make_shared<EvolveBoosterModel>(services, board, effects, audio,
                                                     *c.Resolve<engine::platform::Random>()),
                std::make_shared<SwapBoosterModel>(services, board),
                std::make_shared<CombineBoosterModel>(services, board, *c.Resolve<board::IBoardGameModel>(), effects,
                                                      audio));
        })
        .As<IBoosterModelPool>()
        .As<selection::ISelectionBoosters>();
    // The view and model come from the caller, and everything else from the context.
    // `BoostersInitializer` calls this factory for each button in the HUD, so every button gets a
    // controller of its own.
    context.BindFactory<BoosterController::Factory>([](Context& c, hud::BoosterView& view, IBoosterModel& model) {
        return std::make_shared<BoosterController>(view, model, c.Resolve<level::GameModel>()->ElementInteractionAllowed(),
                                                   *c.Resolve<tutorial::ITutorialModel>(),
                                                   *c.Resolve<IBoosterConfig>(),
                                                   *c.Resolve<resources::IResourcesService>(),
                                                   *c.Resolve<audio::IAudioService>(),
                                                   *c.Resolve<engine::rx::MessageBroker>(),
                                                   *c.Resolve<lifetime::IDisposer>());
    });
    // The controller stores these services as plain references, so they must outlive it. It
    // receives the view as `Lazy`, which lets the overlay stay unbuilt until a booster is
    // selected.
    context
        .Bind<BoosterUseOverlayController>([](Context& c) {
            return std::make_shared<BoosterUseOverlayController>(
                engine::di::Lazy<BoosterUseOverlayView>(c), *c.Resolve<IBoosterSelectionModel>(),
                *c.Resolve<IBoosterModelPool>(), *c.Resolve<IBoosterConfig>(),
                c.Resolve<level::GameModel>()->ElementInteractionAllowed(),
                c.Resolve<gameplay_scene::GameCameraView>()->Camera(), *c.Resolve<audio::IAudioService>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    // The popup's collaborators are split in two: those passed directly to the constructor, and a
    // `BuyBoosterServices` bundle whose entries must follow the order of that struct's members.
    context
        .Bind<BuyBoosterPopupController>([](Context& c) {
            const BuyBoosterServices services{*c.Resolve<controls::OverlayCameraView>(),
                                              *c.Resolve<IBoosterConfig>(),
                                              *c.Resolve<resources::IResourcesService>(),
                                              *c.Resolve<IBoosterModelPool>(),
                                              *c.Resolve<IBoosterSelectionModel>(),
                                              *c.Resolve<tutorial::ITutorialModel>(),
                                              *c.Resolve<engine::assets::ArtKit>(),
                                              *c.Resolve<engine::rx::MessageBroker>()};
            return std::make_shared<BuyBoosterPopupController>(
                engine::di::Lazy<BuyBoosterPopupView>(c), *c.Resolve<pausing::IPauseService>(),
                *c.Resolve<audio::IAudioService>(), *c.Resolve<popups::IPopupService>(),
                *c.Resolve<lifetime::IDisposer>(), *c.Resolve<engine::tween::TweenManager>(), services);
        })
        .AsSelf();
    // Takes one lazy view rather than a pool, unlike the butterfly and lightning controllers, and
    // listens to the same effect model that the Organize model was given.
    context
        .Bind<OrganizeWaveEffectController>([](Context& c) {
            return std::make_shared<OrganizeWaveEffectController>(
                engine::di::Lazy<OrganizeWaveEffectView>(c), *c.Resolve<IBoosterEffectModel>(),
                c.Resolve<gameplay_scene::GameCameraView>()->Camera(), *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    // Uses separate pools for the butterflies and their seeds, so both `BindEffectPool` calls
    // above are needed for this controller to resolve.
    context
        .Bind<EvolveButterflyEffectController>([](Context& c) {
            const EvolveButterflyServices services{*c.Resolve<views::IViewPool<EvolveButterflyView>>(),
                                                   *c.Resolve<views::IViewPool<EvolveButterflySeedView>>(),
                                                   *c.Resolve<board::IGameBoardAnimationService>(),
                                                   *c.Resolve<elements::IElementViewPool>(),
                                                   c.Resolve<gameplay_scene::GameCameraView>()->Camera(),
                                                   *c.Resolve<engine::platform::Random>(),
                                                   *c.Resolve<engine::tween::TweenManager>()};
            return std::make_shared<EvolveButterflyEffectController>(services, *c.Resolve<IBoosterEffectModel>(),
                                                                     *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    context
        .Bind<CombineLightningEffectController>([](Context& c) {
            return std::make_shared<CombineLightningEffectController>(
                *c.Resolve<views::IViewPool<CombineLightningView>>(), *c.Resolve<elements::IElementViewPool>(),
                *c.Resolve<IBoosterEffectModel>(), *c.Resolve<engine::tween::TweenManager>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    // Depends on the controller factory bound above and on the HUD view. Binding it wires nothing
    // yet: the buttons get their controllers when its `Initialize` runs.
    context
        .Bind<BoostersInitializer>([](Context& c) {
            return std::make_shared<BoostersInitializer>(*c.Resolve<hud::GameplayHudView>(),
                                                         *c.Resolve<IBoosterModelPool>(),
                                                         *c.Resolve<BoosterController::Factory>());
        })
        .AsSelf();
}

// Kept apart from the scene bindings because the stocks belong to the game context.
// `ModelServices` resolves `IBoostersPersistence`, so this binding must be reachable from the
// context that builds the booster models.
void BoostersPersistenceInstaller::InstallBindings(Context& context) {
    context
        .Bind<BoostersPersistence>([](Context& c) {
            return std::make_shared<BoostersPersistence>(c.Resolve<savegame::Savegame>()->Inventory,
                                                         *c.Resolve<lifetime::IDisposer>());
        })
        .As<IBoostersPersistence>();
}

}  // namespace boosters
