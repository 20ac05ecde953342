#pragma once
#include "engine/di/initializable.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"
#include "game/progression/map/map_view.hpp"
#include "game/services/settings/i_settings_model.hpp"

namespace chapter_map {

// What sits around the map's scroll: the coins counter, the settings button, and
// the upgrades button, which asks for the upgrades popup and shows once the upgrades
// feature is unlocked.
class MapUiController final : public engine::di::IInitializable {
public:
    MapUiController(MapView& view, upgrades::IUpgradeModel& upgradeModel, settings::ISettingsModel& settingsModel,
                    const hud_coins::HudCoinsController::Factory& hudCoinsFactory, audio::IAudioService& audioService,
                    lifetime::IDisposer& disposer)
        : _view(view),
          _upgradeModel(upgradeModel),
          _settingsModel(settingsModel),
          _hudCoinsFactory(hudCoinsFactory),
          _audioService(audioService),
          _disposer(disposer) {}

    void Initialize() override;

private:
    MapView& _view;
    upgrades::IUpgradeModel& _upgradeModel;
    settings::ISettingsModel& _settingsModel;
    const hud_coins::HudCoinsController::Factory& _hudCoinsFactory;
    audio::IAudioService& _audioService;
    lifetime::IDisposer& _disposer;
};

}  // namespace chapter_map
