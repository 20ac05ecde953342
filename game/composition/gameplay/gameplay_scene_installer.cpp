/*
 * Binds the ready-made views first, then the services and controllers that resolve them, mixing
 * feature installers with bindings written out here. Elements are the most involved part: a memory
 * pool supplies views, a factory pairs a model and a view with a controller, and ElementViewPool
 * is given both. Most constructors receive dereferenced objects instead of shared pointers, so
 * those objects have to stay alive as long as their users. The binding order matters at the end,
 * where the scene's start-up has to remain last.
 */
#include "game/composition/gameplay/gameplay_scene_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/scene/weak_handle.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/composition/debug_tools.hpp"
#include "game/composition/gameplay/background_picture.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/frame/popups/popup_parts.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/frame/vibration/i_vibration_service.hpp"
#include "game/gameplay/board/board_controller.hpp"
#include "game/gameplay/board/board_installer.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/boosters/booster_installer.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/chain_feedback/chain_feedback_installer.hpp"
#include "game/gameplay/effects/effects_installer.hpp"
#include "game/gameplay/core/i_collection_model.hpp"
#include "game/gameplay/element_discovered/element_discovered_popup_controller.hpp"
#include "game/gameplay/elements/element_controller.hpp"
#include "game/gameplay/elements/element_sprites.hpp"
#include "game/gameplay/elements/element_view_pool.hpp"
#include "game/gameplay/gameplay_scene/game_camera_controller.hpp"
#include "game/gameplay/gameplay_scene/game_initializer.hpp"
#include "game/gameplay/gameplay_scene/level_goal_controller.hpp"
#include "game/gameplay/gameplay_scene/selection_feedback.hpp"
#include "game/gameplay/hud/hud_installer.hpp"
#include "game/gameplay/hud/quest_button_initializer.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/particles/i_particle_attractor_service.hpp"
#include "game/gameplay/particles/particle_camera.hpp"
#include "game/gameplay/selection/selection_installer.hpp"
#include "game/gameplay/statistics/statistics_installer.hpp"
#include "game/gameplay/tutorial_presenters/tutorial_presenters_installer.hpp"
#include "game/progression/complete_chapter/complete_chapter_installer.hpp"
#include "game/progression/level_won/level_won_installer.hpp"
#include "game/progression/slots/slot_installer.hpp"

namespace gameplay_scene {

using engine::di::Context;
using namespace elements;

// The builder installs a temporary, so no lambda below captures `this`. Those that need something
// from _views capture copies of it, which remain valid after the installer is gone.
void GameplaySceneInstaller::InstallBindings(Context& context) {
    context.BindInstance(_views.cameraView).AsSelf();
    context.BindInstance(_views.backgroundView).AsSelf();
    context.BindInstance(_views.boardView).AsSelf();

    context.Install(board::BoardInstaller());

    // Joins sound and vibration behind ISelectionFeedback, so selection code can ask for feedback
    // without knowing either service.
    context
        .Bind<SelectionFeedback>([](Context& c) {
            return std::make_shared<SelectionFeedback>(*c.Resolve<audio::IAudioService>(),
                                                       *c.Resolve<vibration::IVibrationService>());
        })
        .As<selection::ISelectionFeedback>();
    context.Install(selection::SelectionInstaller());
    context.Install(statistics::StatisticsInstaller());
    // The camera is taken from the view during installation and not inside a lambda, so cameraView
    // must already be set.
    context.Install(effects::EffectsInstaller(_views.effectsParent, _views.cameraView->Camera()));

    // The width is worked out during installation and captured as a plain number. It comes from
    // pictureSize alone, without the backgroundScale factor that the builder applies to the soft
    // background picture.
    context
        .Bind<ElementSprites>([width = _views.elementViewLook.PixelsAcross(_views.elementViewLook.pictureSize)](
                                  Context& c) {
            return std::make_shared<ElementSprites>(*c.Resolve<configs::ElementsConfig>(),
                                                    *c.Resolve<engine::assets::ArtKit>(), width);
        })
        .AsSelf();
    // Bundles what an element controller needs, so the factory below passes one shared pointer
    // instead of ten arguments. The initialiser has to follow the order of the struct's fields.
    context
        .Bind<ElementControllerServices>([](Context& c) {
            // Collected target elements fly to the goal badge; each landing shows one more.
            std::weak_ptr<level::GameModel> weakGameModel = c.Resolve<level::GameModel>();
            // The attractor is held strongly, so it lives at least as long as this function. The
            // model is held weakly, so neither the function nor the callbacks of particles in
            // flight keep it alive.
            SpawnTargetParticles spawn = [attractor = c.Resolve<particles::IParticleAttractorService>(),
                                          weakGameModel](engine::gfx::Vec2 from, int level, int amount) {
                // The start point is flat, so its z is set to 0. The callback runs later, as
                // particles land: a landing reported as 1 debuffers the shown progress by 1. If
                // the model has gone by then, lock() gives null and the landing is ignored.
                attractor->SpawnProgressTargetParticles({from.x, from.y, 0}, level, amount, [weakGameModel](int landed) {
                    if (auto model = weakGameModel.lock()) model->BufferedTargetProgress().Debuffer(landed);
                });
            };
            return std::make_shared<ElementControllerServices>(ElementControllerServices{
                *c.Resolve<board::BoardModel>(), *c.Resolve<board::BoardView>(),
                *c.Resolve<configs::ElementsConfig>(), *c.Resolve<ElementSprites>(),
                *c.Resolve<effects::IElementEffectFactory>(), std::move(spawn),
                *c.Resolve<selection::IElementSelectionModel>(), *c.Resolve<board::IGameBoardAnimationService>(),
                *c.Resolve<audio::IAudioService>(), *c.Resolve<engine::tween::TweenManager>()});
        })
        .AsSelf();
    // The caller supplies the model and the view, and the context supplies the services. Each
    // controller gets a new TransientDisposer instead of the scene's IDisposer, because elements
    // come and go while the scene runs and one controller's clean-up must not touch another's.
    context.BindFactory<ElementController::Factory>(
        [](Context& c, ElementModelPtr model, std::shared_ptr<ElementView> view) {
            return std::make_shared<ElementController>(std::move(model), std::move(view),
                                                       c.Resolve<ElementControllerServices>(),
                                                       std::make_shared<lifetime::TransientDisposer>());
        });
    // The three functions create a view, prepare it when it is taken out and hide it when it is
    // returned. A returned view is only deactivated: its node stays under the elements parent,
    // ready for the next use.
    context.BindPool<ElementViewMemoryPool>(
        KElementsGroup,
        [parent = _views.elementsParent, look = _views.elementViewLook](Context&) {
            // The look is captured by value, so every view this pool creates starts from the same
            // sizes and pictures. The pool hands out the component, while its node hangs under the
            // shared parent.
            auto node = ElementView::Create(look);
            parent->AddChild(node);
            auto* view = node->GetComponent<ElementView>();
            return engine::scene::SharedOf(*view);
        },
        [](ElementView& view) {
            // Reset comes before activation, so a reused view does not become active still
            // carrying the state of the element it showed before.
            view.ResetForSpawn();
            view.GetNode().SetActive(true);
        },
        [](ElementView& view) { view.GetNode().SetActive(false); });
    // The memory pool and the controller factory meet here. It is bound under its interface and
    // under its own type, so users can ask for either one.
    context
        .Bind<ElementViewPool>([](Context& c) {
            return std::make_shared<ElementViewPool>(*c.Resolve<board::BoardModel>(),
                                                     *c.Resolve<ElementViewMemoryPool>(),
                                                     *c.Resolve<ElementController::Factory>(),
                                                     *c.Resolve<lifetime::IDisposer>());
        })
        .As<IElementViewPool>()
        .AsSelf();

    context
        .Bind<GameCameraController>([](Context& c) {
            return std::make_shared<GameCameraController>(*c.Resolve<GameCameraView>(),
                                                          *c.Resolve<scenes::ISceneLoadingService>(),
                                                          *c.Resolve<particles::ParticleCamera>(),
                                                          *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    // The controller receives the current level as an observable and not the game model itself, so
    // it can follow level changes without depending on the rest of the model.
    context
        .Bind<board::BoardController>([](Context& c) {
            auto gameModel = c.Resolve<level::GameModel>();
            return std::make_shared<board::BoardController>(gameModel->CurrentLevel().AsObservable(),
                                                            c.Resolve<board::BoardModel>()->BoardAlpha(),
                                                            *c.Resolve<board::BoardView>(),
                                                            *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();

    context.Install(hud::HudInstaller(_views.hud));
    context.Install(chain_feedback::ChainFeedbackInstaller());
    context.Install(tutorial_presenters::TutorialPresentersInstaller(_views.tutorialParent));
    // The map scene binds the same initialiser class. Only the source of the button differs: here
    // it is the gameplay HUD, there the map view.
    context.Bind<hud::QuestButtonInitializer>([](Context& c) {
        return std::make_shared<hud::QuestButtonInitializer>(*c.Resolve<hud::QuestButtonController::Factory>(),
                                                             c.Resolve<hud::GameplayHudView>()->QuestsButton(),
                                                             *c.Resolve<lifetime::IDisposer>());
    });
    context.Install(boosters::BoosterInstaller(_views.boosterViewsParent));
    // An adapter that lets the level-won code change the background through IBackgroundPicture,
    // without a dependency on this scene's BackgroundView.
    context
        .Bind<BackgroundPicture>(
            [](Context& c) { return std::make_shared<BackgroundPicture>(*c.Resolve<BackgroundView>()); })
        .As<level_won::IBackgroundPicture>();
    context.Install(slots::SlotInstaller(_views.slotMachineParent));
    context.Install(level_won::LevelWonInstaller());
    // The popup's own parts are resolved from the same context as its services. The services are
    // listed by position, so a new one must go where the Services struct declares it.
    context.Bind<element_discovered::ElementDiscoveredPopupController>([](Context& c) {
        return std::make_shared<element_discovered::ElementDiscoveredPopupController>(
            popups::PopupParts<element_discovered::ElementDiscoveredPopupView>::Resolve(c),
            element_discovered::ElementDiscoveredPopupController::Services{
                *c.Resolve<configs::ElementsConfig>(), *c.Resolve<album::ICollectionModel>(),
                *c.Resolve<board::IGameBoardAnimationService>(), *c.Resolve<scenes::ISceneLoadingService>(),
                *c.Resolve<transitions::IScreenTransitionService>(), *c.Resolve<controls::OverlayCameraView>(),
                *c.Resolve<engine::rx::MessageBroker>(), *c.Resolve<engine::assets::ArtKit>()});
    });
    context.Install(complete_chapter::CompleteChapterInstaller());
    // Uses the same ElementSprites as the elements on the board, so the goal's picture comes from
    // the same source and width as the pieces the player collects.
    context
        .Bind<LevelGoalController>([](Context& c) {
            return std::make_shared<LevelGoalController>(
                *c.Resolve<views::IViewPool<LevelGoalView>>(), *c.Resolve<level::GameModel>(),
                *c.Resolve<ElementSprites>(), *c.Resolve<tutorial::ITutorialModel>(),
                *c.Resolve<engine::tween::TweenManager>(), *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();

    // Kept ahead of the start-up binding so that GameInitializer remains the last one. New
    // controllers belong above this line too, or the level could start before they listen.
    composition::InstallGameplayDebugTools(context);
    // Last: every other controller of the scene listens before the level starts.
    context
        .Bind<GameInitializer>([](Context& c) {
            return std::make_shared<GameInitializer>(
                *c.Resolve<pausing::IPauseService>(), *c.Resolve<BackgroundView>(), *c.Resolve<configs::LevelConfig>(),
                *c.Resolve<engine::assets::AssetLoader>(), *c.Resolve<level::GameModel>(),
                *c.Resolve<transitions::IScreenTransitionService>(), *c.Resolve<scenes::ISceneLoadingService>(),
                *c.Resolve<popups::IPopupService>(), *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace gameplay_scene
