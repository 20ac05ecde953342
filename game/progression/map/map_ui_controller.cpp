#include "game/progression/map/map_ui_controller.hpp"

namespace chapter_map {

void MapUiController::Initialize() {
    _disposer.Add(_view.SettingsButton().OnClick().Subscribe([this](engine::rx::Unit) {
        _audioService.PlayButtonClickSfx();
        _settingsModel.OpenSettingsCommand().OnNext({});
    }));
    _disposer.Add(_view.UpgradesButton().OnClick().Subscribe([this](engine::rx::Unit) {
        _audioService.PlayButtonClickSfx();
        _upgradeModel.OpenPopupCommand().OnNext({});
    }));
    _hudCoinsFactory.Create(_view.HudCoinsView(), _disposer);
    _disposer.Add(_upgradeModel.UpgradeFeatureUnlocked().Subscribe(
        [this](bool unlocked) { _view.SetUpgradeButtonVisible(unlocked); }));
}

}  // namespace chapter_map
