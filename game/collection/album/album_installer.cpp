/*
 * Tells the context how to make the album's objects and under which interface others find them.
 * The collection model stands at the root: the wallpaper pool is built on it, the chest and the
 * chapter pool on that pool, and the notice on the chapter pool and the duplicates exchange. The
 * sprite service and the permission model feed wallpaper installing.
 */
#include "game/collection/album/album_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/assets/asset_loader.hpp"
#include "engine/di/context.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/platform/photo_gallery.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/collection/album/album_notice.hpp"
#include "game/collection/album/collection_model.hpp"
#include "game/collection/wallpaper_slots/wallpaper_permission_popup_controller.hpp"
#include "game/collection/wallpapers/album_wallpaper_unlocks.hpp"
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/collection/wallpapers/i_wallpaper_service.hpp"
#include "game/collection/wallpapers/wallpaper_install_service.hpp"
#include "game/collection/wallpapers/wallpaper_sprite_service.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/level/game_model.hpp"

namespace album {

using engine::di::Context;
using namespace wallpapers;

// Each binding stands after those of this method that it resolves. Keep the dependencies running
// one way: if CollectionModel came to resolve the wallpaper pool, which itself resolves
// ICollectionModel, making either would ask for the other without end. Dereferencing a resolved
// pointer passes the object on without a share in its ownership, so it must live as long as
// whoever keeps a reference.
void AlbumInstaller::InstallBindings(Context& context) {
    context
        .Bind<CollectionModel>([](Context& c) {
            // Held in a local because both the current level and the stream of level starts come
            // from this one model.
            auto gameModel = c.Resolve<level::GameModel>();
            return std::make_shared<CollectionModel>(
                *c.Resolve<persistence::ICollectionPersistence>(), *c.Resolve<savegame::ISavegameService>(),
                gameModel->CurrentLevel(), gameModel->StartLevel().AsObservable(),
                c.Resolve<IWallpaperConfig>()->UnlockWallpapersLevel(), *c.Resolve<tutorial::ITutorialModel>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .As<ICollectionModel>();
    context
        .Bind<WallpaperSpriteService>([](Context& c) {
            // The pictures need the wallpaper config, the level config and the asset loader, but
            // no album state, so this service can be made without the collection model.
            return std::make_shared<WallpaperSpriteService>(*c.Resolve<IWallpaperConfig>(),
                                                            *c.Resolve<configs::LevelConfig>(),
                                                            *c.Resolve<engine::assets::AssetLoader>());
        })
        .As<IWallpaperSpriteService>();
    context
        .Bind<WallpaperModelPool>([](Context& c) {
            // The pool is told the number of chapters as it stands when the pool is made, next to
            // the level progress, the collection and whether the device can show live wallpapers.
            return std::make_shared<WallpaperModelPool>(
                static_cast<int>(c.Resolve<configs::LevelConfig>()->Chapters().size()),
                c.Resolve<level::GameModel>()->HighestUnlockedLevel(), *c.Resolve<ICollectionModel>(),
                c.Resolve<IWallpaperService>()->LiveWallpapersSupported(), *c.Resolve<lifetime::IDisposer>());
        })
        .As<IWallpaperModelPool>();
    context
        .Bind<ChestModel>([](Context& c) {
            // Services is filled by position, so the order here has to follow the order in which
            // the struct declares its fields. The same holds for the other Services lists below.
            return std::make_shared<ChestModel>(ChestModel::Services{
                *c.Resolve<persistence::ISlotsPersistence>(), *c.Resolve<tutorial::ITutorialModel>(),
                *c.Resolve<boosters::IBoostersPersistence>(), *c.Resolve<resources::IResourcesService>(),
                *c.Resolve<IWallpaperModelPool>(), *c.Resolve<engine::rx::MessageBroker>(),
                *c.Resolve<savegame::ISavegameService>(), *c.Resolve<engine::platform::Random>()});
        })
        .As<IChestModel>();
    context
        .Bind<WallpaperChapterModelPool>([](Context& c) {
            // Gets its chapter count from the same level config as WallpaperModelPool, so the two
            // pools agree on how many chapters there are. The Services value is handed to the pool
            // rather than to one model, since the pool covers all the chapters.
            return std::make_shared<WallpaperChapterModelPool>(
                static_cast<int>(c.Resolve<configs::LevelConfig>()->Chapters().size()),
                WallpaperChapterModel::Services{*c.Resolve<persistence::ICollectionPersistence>(),
                                                *c.Resolve<persistence::ISlotsPersistence>(),
                                                *c.Resolve<IWallpaperModelPool>(),
                                                *c.Resolve<savegame::ISavegameService>(),
                                                *c.Resolve<engine::rx::MessageBroker>(),
                                                *c.Resolve<lifetime::IDisposer>()});
        })
        .As<IWallpaperChapterModelPool>();
    context
        .Bind<DuplicatesExchangeModel>([](Context& c) {
            // Asks for the collection model through its interface, as the other bindings here do,
            // so that the concrete CollectionModel is named in its own binding alone.
            return std::make_shared<DuplicatesExchangeModel>(
                *c.Resolve<ICollectionModel>(), *c.Resolve<persistence::ISlotsPersistence>(),
                *c.Resolve<savegame::ISavegameService>(), *c.Resolve<engine::rx::MessageBroker>());
        })
        .As<IDuplicatesExchangeModel>();
    context
        .Bind<AlbumNotice>([](Context& c) {
            // Joins the chapter rewards and the duplicates exchange into one flag. The album
            // button's factory resolves it as IAlbumNotice and so needs to know neither source.
            return std::make_shared<AlbumNotice>(*c.Resolve<IWallpaperChapterModelPool>(),
                                                 *c.Resolve<IDuplicatesExchangeModel>());
        })
        .As<IAlbumNotice>();
    context
        .Bind<AlbumWallpaperUnlocks>([](Context& c) {
            // Bound under an interface of level_won, so the level-won panel can ask what to
            // announce without depending on an album class.
            return std::make_shared<AlbumWallpaperUnlocks>(
                *c.Resolve<IWallpaperSpriteService>(), *c.Resolve<ICollectionModel>(),
                *c.Resolve<engine::scene::SceneManager>(), *c.Resolve<engine::assets::ArtKit>());
        })
        .As<level_won::IWallpaperUnlocks>();
    // Installing is the game context's, so that an install started in a scene ends
    // well when the player leaves it, and the permission popup is asked for here too.
    context.Bind<WallpaperPermissionModel>().As<IWallpaperPermissionModel>();
    context
        .Bind<WallpaperInstallService>([](Context& c) {
            // Takes the permission model bound just above, the same interface that the popup
            // controller below resolves: the model is the link between the two, and neither refers
            // to the other.
            return std::make_shared<WallpaperInstallService>(WallpaperInstallService::Services{
                *c.Resolve<IWallpaperService>(), *c.Resolve<IWallpaperSpriteService>(),
                *c.Resolve<engine::platform::IPhotoGallery>(), *c.Resolve<engine::platform::IPlatformInfo>(),
                *c.Resolve<busy::IActivityIndicatorModel>(), *c.Resolve<message::IGenericMessageModel>(),
                *c.Resolve<analytics::IAnalyticsService>(), *c.Resolve<IWallpaperPermissionModel>(),
                *c.Resolve<engine::loop::FrameScheduler>(), *c.Resolve<lifetime::IDisposer>()});
        })
        .As<IWallpaperInstallService>();
    context
        .Bind<wallpaper_slots::WallpaperPermissionPopupController>([](Context& c) {
            // The view is passed as a Lazy over the context instead of being resolved here, so
            // making the controller does not yet ask for the popup's view. The controller is bound
            // under its own class, as no interface stands for it.
            return std::make_shared<wallpaper_slots::WallpaperPermissionPopupController>(
                engine::di::Lazy<wallpaper_slots::WallpaperPermissionPopupView>(c),
                *c.Resolve<pausing::IPauseService>(), *c.Resolve<audio::IAudioService>(),
                *c.Resolve<popups::IPopupService>(), *c.Resolve<lifetime::IDisposer>(),
                *c.Resolve<engine::tween::TweenManager>(),
                wallpaper_slots::WallpaperPermissionPopupController::Services{
                    *c.Resolve<IWallpaperPermissionModel>(), *c.Resolve<engine::platform::IPhotoGallery>(),
                    *c.Resolve<controls::OverlayCameraView>()});
        })
        .AsSelf();
}

}  // namespace album
