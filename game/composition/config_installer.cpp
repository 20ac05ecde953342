/*
 * Loads the configuration objects from the content folder and binds them so that other installers
 * and services can resolve them. Except for the ads configuration, which is left to its own
 * installer, each object is loaded right here, during installation, and not at its first use. The
 * bindings hold the loaded objects through shared pointers, and some are offered under an
 * interface, others under their own class.
 */
#include "game/composition/config_installer.hpp"

#include "engine/di/context.hpp"
#include "game/collection/iap/desktop_store_config.hpp"
#include "game/collection/iap/iap_config.hpp"
#include "game/collection/wallpapers/wallpaper_config.hpp"
#include "game/gameplay/boosters/booster_config.hpp"
#include "game/gameplay/chain_feedback/chain_feedback_config.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/gameplay/tutorial/tutorial_config.hpp"
#include "game/progression/quests/quests_config.hpp"
#include "game/progression/map/map_config.hpp"
#include "game/progression/slots/slots_config.hpp"
#include "game/services/ads/ads_config_installer.hpp"
#include "game/services/ads/ads_content.hpp"
#include "game/services/links/links_config.hpp"
#include "game/services/notifications/push_notification_config.hpp"

namespace composition {

void ConfigInstaller::InstallBindings(engine::di::Context& context) {
    using configs::ConfigLoader;
    // This installer is given the path of one file, while the loaders below take the folder and
    // find their files themselves.
    context.Install(ads::AdsConfigInstaller(_contentFolder / ads::AdsContent::KFileName));
    // The game, elements and level configurations go through the common ConfigLoader; the types
    // further down have a static Load of their own.
    context.BindInstance(std::make_shared<configs::GameConfig>(ConfigLoader::LoadGameConfig(_contentFolder))).AsSelf();
    // The game context needs this one early: it computes the highest saved element level from it
    // before the save file is loaded.
    context.BindInstance(std::make_shared<configs::ElementsConfig>(ConfigLoader::LoadElementsConfig(_contentFolder)))
        .AsSelf();
    context.BindInstance(std::make_shared<configs::LevelConfig>(ConfigLoader::LoadLevelConfig(_contentFolder)))
        .AsSelf();
    // With As, consumers ask for the interface. The album scene, for example, resolves
    // tutorial::ITutorialConfig and not TutorialConfig, so a change of the bound type here must be
    // matched where it is resolved.
    context.BindInstance(std::make_shared<boosters::BoosterConfig>(boosters::BoosterConfig::Load(_contentFolder)))
        .As<boosters::IBoosterConfig>();
    context
        .BindInstance(std::make_shared<chain_feedback::ChainFeedbackConfig>(
            chain_feedback::ChainFeedbackConfig::Load(_contentFolder)))
        .AsSelf();
    context.BindInstance(std::make_shared<tutorial::TutorialConfig>(tutorial::TutorialConfig::Load(_contentFolder)))
        .As<tutorial::ITutorialConfig>();
    auto mapConfig = chapter_map::MapConfig::Load(_contentFolder);
    // The loaded value is handed over with a move, so mapConfig must not be read after this line.
    context.BindInstance(std::make_shared<chapter_map::MapConfig>(std::move(mapConfig))).AsSelf();
    context
        .BindInstance(std::make_shared<wallpapers::WallpaperConfig>(wallpapers::WallpaperConfig::Load(_contentFolder)))
        .As<wallpapers::IWallpaperConfig>();
    context.BindInstance(std::make_shared<quests::QuestsConfig>(quests::QuestsConfig::Load(_contentFolder)))
        .As<quests::IQuestsConfig>();
    context.BindInstance(std::make_shared<links::LinksConfig>(links::LinksConfig::Load(_contentFolder))).AsSelf();
    context
        .BindInstance(std::make_shared<notifications::PushNotificationConfig>(
            notifications::PushNotificationConfig::Load(_contentFolder)))
        .As<notifications::IPushNotificationConfig>();
    context.BindInstance(std::make_shared<slots::SlotsConfig>(slots::SlotsConfig::Load(_contentFolder)))
        .As<slots::ISlotsConfig>();
    context.BindInstance(std::make_shared<iap::IapConfig>(iap::IapConfig::Load(_contentFolder))).As<iap::IIapConfig>();
    context.BindInstance(std::make_shared<iap::DesktopStoreConfig>(iap::DesktopStoreConfig::Load(_contentFolder)))
        .AsSelf();
}

}  // namespace composition
