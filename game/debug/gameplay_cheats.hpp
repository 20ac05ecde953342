#pragma once
// Options of the gameplay scene: moving between levels, winning the current one,
// boosters in stock, completing the upgrade and hiding the HUD for a clean picture.
#include <memory>

#include "engine/assets/asset_loader.hpp"
#include "engine/rx/disposable.hpp"
#include "game/debug/cheat_container.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/boosters/i_boosters_persistence.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/gameplay_scene/background_view.hpp"
#include "game/gameplay/hud/gameplay_hud_view.hpp"
#include "game/gameplay/hud/hud_view.hpp"
#include "game/gameplay/level/game_model.hpp"

namespace cheats {

class GameplayCheats final : public CheatContainer {
public:
    static constexpr int KBoostersOfEachType = 10;

    struct Services {
        level::GameModel& gameModel;
        const configs::LevelConfig& levelConfig;
        engine::assets::AssetLoader& assetLoader;
        gameplay_scene::BackgroundView& backgroundView;
        hud::HudView& hudView;
        hud::GameplayHudView& gameplayHudView;
        upgrades::IUpgradeModel& upgradeModel;
        boosters::IBoostersPersistence& boosters;
        lifetime::IDisposer& disposer;
    };

    explicit GameplayCheats(Services services);

    std::vector<CheatOption> Options() override;

    void PreviousLevel();
    void NextLevel();
    // Fills the goal at once: the bar shows the full target and the level is won.
    void WinLevel();
    void GiveMeBoosters();
    // Fills the upgrade's progress, while the current level allows an upgrade.
    void CompleteUpgrade();
    // Hides or shows the HUD, the goal bar and the chain preview together.
    void ToggleUi();

private:
    void StartLevelWithItsBackground();

    Services _services;
    // Only the latest level's picture is shown.
    std::shared_ptr<engine::rx::SerialDisposable> _backgroundLoad = std::make_shared<engine::rx::SerialDisposable>();
};

}  // namespace cheats
