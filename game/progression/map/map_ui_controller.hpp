#pragma once
#include "engine/di/initializable.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/core/i_shop_model.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/progression/map/map_view.hpp"
#include "game/services/settings/i_settings_model.hpp"

namespace chapter_map {

// What sits around the map's scroll: the coins counter, the settings button, the
// upgrades button, which asks for the upgrades popup and shows once the upgrades
// feature is unlocked, the shop button, which opens the shop where the player
// last left it and shows once the shop is unlocked, and while the wallpapers
// tutorial runs its overlay, above which the album button is lifted with its arrow.
class MapUiController final : public engine::di::IInitializable {
public:
    MapUiController(MapView& view, upgrades::IUpgradeModel& upgradeModel, settings::ISettingsModel& settingsModel,
                    const hud_coins::HudCoinsController::Factory& hudCoinsFactory, const shop::IShopModel& shopModel,
                    audio::IAudioService& audioService, engine::rx::MessageBroker& messageBroker,
                    tutorial::ITutorialModel& tutorialModel, lifetime::IDisposer& disposer)
        : _view(view),
          _upgradeModel(upgradeModel),
          _settingsModel(settingsModel),
          _hudCoinsFactory(hudCoinsFactory),
          _shopModel(shopModel),
          _audioService(audioService),
          _messageBroker(messageBroker),
          _tutorialModel(tutorialModel),
          _disposer(disposer) {}

    void Initialize() override;

private:
    MapView& _view;
    upgrades::IUpgradeModel& _upgradeModel;
    settings::ISettingsModel& _settingsModel;
    const hud_coins::HudCoinsController::Factory& _hudCoinsFactory;
    const shop::IShopModel& _shopModel;
    audio::IAudioService& _audioService;
    engine::rx::MessageBroker& _messageBroker;
    tutorial::ITutorialModel& _tutorialModel;
    lifetime::IDisposer& _disposer;
};

}  // namespace chapter_map
