#pragma once
// The album screen. It opens on the tab last chosen in this run, but on the
// Wallpapers tab while the Collection tab is locked or the wallpapers tutorial runs;
// each tab is built the first time it shows during a visit. The Collection tab has a
// page per tier; the Wallpapers tab has the chest button ("FREE" during the
// tutorial, else the price), a coins counter, the duplicates bar and the wallpaper
// containers, and scrolls to the first chapter whose reward can be claimed. The tab
// buttons show as their tabs unlock; the Wallpapers button's badge shows, while the
// Collection tab is open, that a chapter reward waits. The back button covers with
// clouds and returns to the scene the album came from, once. While it lives it
// presents the wallpapers tutorial.
#include <memory>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/initializable.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/collection/album/album_item_controller.hpp"
#include "game/collection/album/album_item_model.hpp"
#include "game/collection/album/album_panel_view.hpp"
#include "game/collection/album/wallpaper_tutorial.hpp"
#include "game/collection/wallpaper_slots/wallpaper_containers.hpp"
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/collection/wallpapers/duplicates_exchange_model.hpp"
#include "game/collection/wallpapers/wallpaper_chapter_model_pool.hpp"
#include "game/collection/wallpapers/wallpaper_model_pool.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/core/i_collection_model.hpp"
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"
#include "game/gameplay/tutorial/i_tutorial_config.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace album {

class AlbumPanelController final : public engine::di::IInitializable {
public:
    static constexpr double KScrollTime = 0.5;

    struct Services {
        const configs::LevelConfig& levelConfig;
        const configs::ElementsConfig& elementsConfig;
        controls::OverlayCameraView& overlayCameraView;
        transitions::IScreenTransitionService& screenTransitionService;
        scenes::ISceneLoadingService& sceneLoadingService;
        audio::IAudioService& audioService;
        const tutorial::ITutorialConfig& tutorialConfig;
        tutorial::ITutorialModel& tutorialModel;
        ICollectionModel& collectionModel;
        wallpapers::IChestModel& chestModel;
        wallpapers::IDuplicatesExchangeModel& duplicatesExchangeModel;
        const wallpapers::IWallpaperChapterModelPool& wallpaperChapterModelPool;
        wallpaper_slots::WallpaperContainers& wallpaperContainers;
        hud_coins::HudCoinsController::Factory& hudCoinsFactory;
        AlbumItemModel::Factory& albumItemModelFactory;
        AlbumItemController::Factory& albumItemControllerFactory;
        const engine::loop::FrameScheduler& scheduler;
        engine::tween::TweenManager& tweens;
        lifetime::IDisposer& disposer;
    };

    AlbumPanelController(AlbumPanelView& view, Services services);

    void Initialize() override;

private:
    bool WallpapersTutorialRuns() const;
    void SwitchTab(AlbumTab tab);
    void BuildCollectionTab();
    void BuildWallpapersTab();
    void ScrollToFirstClaimableChapter();
    void GoBack();

    AlbumPanelView& _view;
    Services _services;
    WallpaperTutorial _tutorial;
    bool _collectionTabInitialized = false;
    bool _wallpaperTabInitialized = false;
    bool _leaving = false;
    std::vector<std::shared_ptr<void>> _pageParts;
    std::shared_ptr<engine::rx::SerialDisposable> _pendingScroll = std::make_shared<engine::rx::SerialDisposable>();
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace album
