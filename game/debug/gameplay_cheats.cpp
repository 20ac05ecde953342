#include "game/debug/gameplay_cheats.hpp"

#include "engine/platform/log.hpp"
#include "game/frame/controls/as_async_operation_observable.hpp"
#include "game/gameplay/boosters/booster_names.hpp"

namespace cheats {

GameplayCheats::GameplayCheats(Services services) : _services(services) { _services.disposer.Add(_backgroundLoad); }

std::vector<CheatOption> GameplayCheats::Options() {
    return {
        CheatOption::Button("PreviousLevel", "Progress", [this] { PreviousLevel(); }, 0),
        CheatOption::Button("NextLevel", "Progress", [this] { NextLevel(); }, 1),
        CheatOption::Button("WinLevel", "Progress", [this] { WinLevel(); }, 2),
        CheatOption::Button("GiveMeBoosters", "Boosters", [this] { GiveMeBoosters(); }, 3),
        CheatOption::Button("CompleteUpgrade", "Upgrade", [this] { CompleteUpgrade(); }, 4),
        CheatOption::Button("ToggleUi", "UI", [this] { ToggleUi(); }, 10),
    };
}

void GameplayCheats::PreviousLevel() {
    _services.gameModel.SwitchToPreviousLevel();
    StartLevelWithItsBackground();
}

void GameplayCheats::NextLevel() {
    _services.gameModel.SwitchToNextLevel();
    StartLevelWithItsBackground();
}

void GameplayCheats::WinLevel() {
    auto& gameModel = _services.gameModel;
    const int required = gameModel.TargetRequired();
    gameModel.UpdateTargetProgress(required);
    gameModel.BufferedTargetProgress().Debuffer(required);
}

void GameplayCheats::GiveMeBoosters() {
    for (const auto type : boosters::KBoosterTypes) _services.boosters.AddBooster(type, KBoostersOfEachType);
}

void GameplayCheats::CompleteUpgrade() {
    auto& upgrades = _services.upgradeModel;
    if (!upgrades.CurrentUpgradeUnlocked().Value()) return;
    upgrades.AddProgress(upgrades.TargetRequired().Value() - upgrades.TargetProgress().Value());
}

void GameplayCheats::ToggleUi() {
    auto& gameplayHud = _services.gameplayHudView;
    const bool shown = !_services.hudView.GetNode().ActiveSelf();
    _services.hudView.GetNode().SetActive(shown);
    gameplayHud.TargetProgressView().GetNode().SetActive(shown);
    gameplayHud.ChainPreviewParent().SetActive(shown);
    gameplayHud.HudCanvasGroup().GetNode().SetActive(shown);
}

void GameplayCheats::StartLevelWithItsBackground() {
    auto& gameModel = _services.gameModel;
    gameModel.StartLevel().OnNext({});
    const auto& settings = _services.levelConfig.GetLevelSettings(gameModel.CurrentLevel().Value());
    _backgroundLoad->Set(controls::AsAsyncOperationObservable(settings.BackgroundSprite(_services.assetLoader))
                             .Subscribe([view = &_services.backgroundView](
                                            const engine::assets::LoadResult<engine::gfx::Sprite>& picture) {
                                 if (picture.Succeeded())
                                     view->SetBackgroundSprite(*picture.value);
                                 else
                                     engine::platform::Log::Error(picture.error);
                             }));
}

}  // namespace cheats
