/*
 * Fills the album scene's context: the finished view goes in as an instance, two installers add
 * the item models and wallpaper slots, and two lambdas say how the controllers are built. The
 * method itself resolves nothing; the lookups sit in the lambdas and go through the context handed
 * to them.
 */
#include "game/composition/album/album_scene_installer.hpp"

#include "engine/di/context.hpp"
#include "game/collection/album/album_item_model_installer.hpp"
#include "game/collection/album/album_panel_controller.hpp"
#include "game/collection/wallpaper_slots/wallpaper_slots_installer.hpp"

namespace album_scene {

using engine::di::Context;
using namespace album;

void AlbumSceneInstaller::InstallBindings(Context& context) {
    context.BindInstance(_view).AsSelf();
    context.Install(AlbumItemModelInstaller());
    context.Install(wallpaper_slots::WallpaperSlotsInstaller());
    // The caller of the factory supplies the model and view of one item, while the configuration,
    // art kit and disposer come from the context.
    context.BindFactory<AlbumItemController::Factory>([](Context& c, IAlbumItemModel& model, AlbumItemView& view) {
        return std::make_shared<AlbumItemController>(model, view, *c.Resolve<configs::ElementsConfig>(),
                                                     *c.Resolve<engine::assets::ArtKit>(),
                                                     *c.Resolve<lifetime::IDisposer>());
    });
    // The values in Services are matched by position, so a new dependency must be added at the
    // same place here and in that struct. AlbumItemModel::Factory and AlbumItemController::Factory
    // are passed as factories, which lets the panel controller make items itself.
    context.Bind<AlbumPanelController>([](Context& c) {
        return std::make_shared<AlbumPanelController>(
            *c.Resolve<AlbumPanelView>(),
            AlbumPanelController::Services{
                *c.Resolve<configs::LevelConfig>(), *c.Resolve<configs::ElementsConfig>(),
                *c.Resolve<controls::OverlayCameraView>(), *c.Resolve<transitions::IScreenTransitionService>(),
                *c.Resolve<scenes::ISceneLoadingService>(), *c.Resolve<audio::IAudioService>(),
                *c.Resolve<tutorial::ITutorialConfig>(), *c.Resolve<tutorial::ITutorialModel>(),
                *c.Resolve<ICollectionModel>(),
                *c.Resolve<wallpapers::IChestModel>(), *c.Resolve<wallpapers::IDuplicatesExchangeModel>(),
                *c.Resolve<wallpapers::IWallpaperChapterModelPool>(),
                *c.Resolve<wallpaper_slots::WallpaperContainers>(),
                *c.Resolve<hud_coins::HudCoinsController::Factory>(), *c.Resolve<AlbumItemModel::Factory>(),
                *c.Resolve<AlbumItemController::Factory>(), *c.Resolve<engine::loop::FrameScheduler>(),
                *c.Resolve<engine::tween::TweenManager>(), *c.Resolve<lifetime::IDisposer>()});
    });
}

}  // namespace album_scene
