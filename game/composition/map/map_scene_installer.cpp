/*
 * Binds the map view first, then the controllers that work on it, each of which draws its other
 * services from the context. The chapter cards are the exception: their controllers are made on
 * demand by a factory, which the map controller receives. The quest and album buttons belong to
 * the map view but are driven by shared HUD code.
 */
#include "game/composition/map/map_scene_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/hud/album_button_view.hpp"
#include "game/gameplay/hud/quest_button_initializer.hpp"
#include "game/progression/map/map_controller.hpp"
#include "game/progression/map/map_ui_controller.hpp"
#include "game/services/settings/i_settings_model.hpp"

namespace chapter_map {

using engine::di::Context;
using AlbumButtonInitializer = hud::SceneButtonInitializer<hud::IAlbumButtonController, hud::AlbumButtonView>;

void MapSceneInstaller::InstallBindings(Context& context) {
    context.BindInstance(_mapView).AsSelf();
    // The caller chooses the chapter number and keeps the card, which is passed by reference and
    // must outlive its controller. Unlike the element controllers of the gameplay scene, these get
    // the context's IDisposer and not one of their own, so their clean-up is tied to that scope
    // and not to a single card.
    context.BindFactory<MapChapterController::Factory>([](Context& c, int chapterNumber, MapChapterView& view) {
        return std::make_shared<MapChapterController>(
            chapterNumber, view,
            MapChapterServices{*c.Resolve<savegame::Savegame>(), *c.Resolve<transitions::IScreenTransitionService>(),
                               *c.Resolve<configs::LevelConfig>(), *c.Resolve<MapConfig>(),
                               *c.Resolve<scenes::ISceneLoadingService>(), *c.Resolve<audio::IAudioService>(),
                               *c.Resolve<engine::assets::ArtKit>(), *c.Resolve<lifetime::IDisposer>()});
    });
    // The coin display arrives as a factory, so this controller decides when its
    // HudCoinsController is made.
    context
        .Bind<MapUiController>([](Context& c) {
            return std::make_shared<MapUiController>(*c.Resolve<MapView>(), *c.Resolve<upgrades::IUpgradeModel>(),
                                                     *c.Resolve<settings::ISettingsModel>(),
                                                     *c.Resolve<hud_coins::HudCoinsController::Factory>(),
                                                     *c.Resolve<shop::IShopModel>(), *c.Resolve<audio::IAudioService>(),
                                                     *c.Resolve<engine::rx::MessageBroker>(),
                                                     *c.Resolve<tutorial::ITutorialModel>(),
                                                     *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    // Gives the shared quest button logic this scene's button, so the map needs no quest
    // controller of its own.
    context.Bind<hud::QuestButtonInitializer>([](Context& c) {
        return std::make_shared<hud::QuestButtonInitializer>(*c.Resolve<hud::QuestButtonController::Factory>(),
                                                             c.Resolve<MapView>()->QuestButton(),
                                                             *c.Resolve<lifetime::IDisposer>());
    });
    // The same pattern through the SceneButtonInitializer template: the alias above fixes the
    // controller and view types, and only the factory and the button are supplied here.
    context.Bind<AlbumButtonInitializer>([](Context& c) {
        return std::make_shared<AlbumButtonInitializer>(*c.Resolve<hud::AlbumButtonFactory>(),
                                                        c.Resolve<MapView>()->AlbumButton(),
                                                        *c.Resolve<lifetime::IDisposer>());
    });
    // Receives the chapter controller factory bound above, which is how the cards' controllers
    // come to be made from the map.
    context
        .Bind<MapController>([](Context& c) {
            return std::make_shared<MapController>(
                *c.Resolve<MapView>(), *c.Resolve<level::GameModel>(), *c.Resolve<controls::OverlayCameraView>(),
                *c.Resolve<configs::LevelConfig>(), *c.Resolve<MapChapterController::Factory>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace chapter_map
