/*
 * Fills the game context, which holds what the game's scenes share: the overlay camera, the save
 * service, the feature installers and a few bindings that connect one feature to another. Part of
 * the work happens during installation, such as loading the save and finding the persistent root.
 * The rest sits in lambdas that resolve through the context they receive. Order therefore matters:
 * whatever is resolved directly during installation must have been bound earlier, here or in the
 * application context.
 */
#include "game/composition/game_context_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/collection/album/album_button_installer.hpp"
#include "game/collection/album/album_installer.hpp"
#include "game/collection/chest_popup/chest_popup_installer.hpp"
#include "game/collection/iap/iap_installer.hpp"
#include "game/collection/rewards/rewards_installer.hpp"
#include "game/collection/shop/shop_installer.hpp"
#include "game/composition/chapter_music.hpp"
#include "game/composition/debug_tools.hpp"
#include "game/composition/saved_element_levels.hpp"
#include "game/composition/slot_chest_prize.hpp"
#include "game/frame/audio/audio_installer.hpp"
#include "game/frame/busy/activity_indicator_installer.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/message/generic_message_installer.hpp"
#include "game/frame/pause/pause_installer.hpp"
#include "game/frame/persistence/persistence_installer.hpp"
#include "game/frame/resources/resources_installer.hpp"
#include "game/frame/savegame/savegame_installer.hpp"
#include "game/frame/savegame/savegame_service.hpp"
#include "game/frame/transitions/screen_transition_installer.hpp"
#include "game/frame/vibration/vibration_installer.hpp"
#include "game/gameplay/boosters/booster_installer.hpp"
#include "game/gameplay/board/board_animation_installer.hpp"
#include "game/gameplay/hud_coins/hud_coins_installer.hpp"
#include "game/gameplay/level/level_installer.hpp"
#include "game/gameplay/particles/particles_installer.hpp"
#include "game/gameplay/tutorial/tutorial_installer.hpp"
#include "game/gameplay/upgrades/upgrades_installer.hpp"
#include "game/progression/slots/slot_model_installer.hpp"
#include "game/progression/quests/quests_installer.hpp"
#include "game/progression/rate_us/rate_us_installer.hpp"
#include "game/services/notifications/desktop_notification_centre.hpp"
#include "game/services/notifications/push_notification_installer.hpp"
#include "game/services/settings/settings_installer.hpp"

namespace composition {

using engine::di::Context;

namespace {

// The save file is loaded here, before any other game binding exists. Saves are
// written once a frame, off the main thread.
std::shared_ptr<savegame::SavegameService> LoadSavegame(Context& context) {
    // The types resolved in this function are bound by EngineInstaller and ConfigInstaller, which
    // GameComposition runs before it loads a scene. That is why the save can be loaded ahead of
    // the other game bindings.
    auto lifecycle = context.Resolve<engine::platform::AppLifecycle>();
    // The limit is worked out from the elements configuration and passed as a plain number, so the
    // save service is not handed the configuration itself.
    const int maxElementLevel = MaxSavedElementLevel(*context.Resolve<configs::ElementsConfig>());
    // The clock is passed as a reference taken from a temporary pointer. This holds because the
    // executable owns the clock and keeps it alive longer than any context.
    return std::make_shared<savegame::SavegameService>(
        context.Resolve<engine::platform::DataFolder>()->Path().string(),
        *context.Resolve<engine::time::IDeviceClock>(),
        lifecycle->OnApplicationPause(), lifecycle->OnApplicationQuit(), maxElementLevel,
        savegame::SaveWriting::OncePerFrame);
}

}  // namespace

void GameContextInstaller::InstallBindings(Context& context) {
    // Created immediately and bound as an instance. The album scene's controller resolves this
    // same type, so the binding has to stay in the game context.
    context.BindInstance(controls::OverlayCameraView::Create(_sceneRoot)).AsSelf();
    auto savegameService = LoadSavegame(context);
    // One object under two types: consumers can ask for the interface or for the concrete service
    // and reach the same save state. The installer on the next line receives the same pointer as
    // well.
    context.BindInstance(savegameService).As<savegame::ISavegameService>().AsSelf();
    context.Install(savegame::SavegameInstaller(savegameService));
    context.Install(persistence::PersistenceInstaller());
    context.Install(boosters::BoostersPersistenceInstaller());

    // The SDK installers are callables that take the context, so a test can replace them while
    // their place in this order stays the same.
    _sdk.analytics(context);
    context.Install(audio::AudioInstaller());
    context.Install(vibration::VibrationInstaller());
    context.Install(pausing::PauseInstaller());
    context.Install(resources::ResourcesInstaller());
    context.Install(transitions::ScreenTransitionInstaller());
    // The particles get the scene manager's persistent root, unlike the overlay camera, which is
    // created from this scene's own root. The root is looked up now, during installation.
    context.Install(particles::ParticlesInstaller(context.Resolve<engine::scene::SceneManager>()->PersistentRoot()));
    context.Install(upgrades::UpgradesInstaller());
    _sdk.ads(context);
    context.Install(busy::ActivityIndicatorInstaller());
    context.Install(message::GenericMessageInstaller());
    context.Install(tutorial::TutorialInstaller());
    context.Install(board::BoardAnimationInstaller());
    context.Install(level::LevelInstaller());
    context.Install(hud_coins::HudCoinsInstaller());
    context.Install(settings::SettingsInstaller());
    // The notification id is copied into the lambda because GameComposition passes this installer
    // as a temporary, and the lambda may run after it is gone. An empty value is passed on as it
    // is.
    context
        .Bind<notifications::DesktopNotificationCentre>([opened = _openedFromNotification](Context& c) {
            // The centre gets a file path inside the data folder, beside the wallpaper settings
            // and not in the shipped content folder.
            return std::make_shared<notifications::DesktopNotificationCentre>(
                c.Resolve<engine::platform::DataFolder>()->Path() / notifications::DesktopNotificationCentre::KFileName,
                *c.Resolve<engine::time::IDeviceClock>(), opened);
        })
        .As<notifications::ILocalNotificationCentre>();
    context.Install(notifications::PushNotificationInstaller());
    context.Install(rate_us::RateUsInstaller());
    // Before every publisher of reward messages: the popup shows them and releases what they hold back.
    context.Install(rewards::RewardsInstaller());
    context.Install(slots::SlotModelInstaller());
    context.Install(quests::QuestsInstaller());
    context.Install(album::AlbumInstaller());
    // Connects the slots to the album's chest: the slots side asks for ISlotChestPrize, and only
    // SlotChestPrize is given the chest model. The model is resolved inside the lambda, when the
    // prize is built, not while the installers run.
    context
        .Bind<SlotChestPrize>(
            [](Context& c) { return std::make_shared<SlotChestPrize>(*c.Resolve<wallpapers::IChestModel>()); })
        .As<slots::ISlotChestPrize>();
    context.Install(album::AlbumButtonInstaller());
    context.Install(chest_popup::ChestPopupInstaller());
    context.Install(iap::IapInstaller());
    context.Install(shop::ShopInstaller());
    // Audio sees the level progress only through IChapterMusicSource, while the game model and
    // level configuration stay behind ChapterMusic. This binding is added long after
    // AudioInstaller has run, so audio must not resolve the source during its own installation.
    context
        .Bind<ChapterMusic>([](Context& c) {
            return std::make_shared<ChapterMusic>(*c.Resolve<level::GameModel>(), *c.Resolve<configs::LevelConfig>());
        })
        .As<audio::IChapterMusicSource>();
    // By this point the bindings above exist, so a debug installer can resolve them while it
    // installs.
    InstallGameContextDebugTools(context);
}

}  // namespace composition
