/*
 * Connects the map's buttons to the models and lets model state decide what is visible. Everything
 * is wired once in Initialize, and the subscriptions go to the disposer because their callbacks
 * hold this controller by pointer and must end with it.
 */
#include "game/progression/map/map_ui_controller.hpp"

#include "game/gameplay/core/open_shop_command.hpp"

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
    // The counter is given the same disposer, so its lifetime follows that of the map's other
    // wiring.
    _hudCoinsFactory.Create(_view.HudCoinsView(), _disposer);
    _disposer.Add(_upgradeModel.UpgradeFeatureUnlocked().Subscribe(
        [this](bool unlocked) { _view.SetUpgradeButtonVisible(unlocked); }));
    _disposer.Add(_view.ShopButton().OnClick().Subscribe([this](engine::rx::Unit) {
        _audioService.PlayButtonClickSfx();
        _messageBroker.Publish(shop::OpenShopCommand{});
    }));
    _disposer.Add(
        _shopModel.ShopUnlocked().AsObservable().Subscribe([this](bool unlocked) { _view.SetShopButtonVisible(unlocked); }));
    // The tutorial's states are reduced to running or not, and repeats are dropped: a change
    // between two states other than InProgress touches neither the overlay nor the album button's
    // sorting.
    _disposer.Add(_tutorialModel.WallpapersTutorial()
                      .AsObservable()
                      .Select([](tutorial::TutorialProgressType state) {
                          return state == tutorial::TutorialProgressType::InProgress;
                      })
                      .DistinctUntilChanged()
                      .Subscribe([this](bool running) {
                          _view.SetWallpapersTutorialOverlayVisible(running);
                          _view.AlbumButton().SetOverrideSorting(running);
                      }));
}

}  // namespace chapter_map
