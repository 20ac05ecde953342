#pragma once
#include <string>

#include "engine/assets/asset_reference.hpp"

namespace configs {

// One element level: its picture and the upgrade rules while it is the board's
// minimum element level.
class ElementSettings final {
public:
    ElementSettings() = default;
    ElementSettings(int levelForUpgradeUnlock, int upgradeTarget, std::string sprite)
        : _levelForUpgradeUnlock(levelForUpgradeUnlock), _upgradeTarget(upgradeTarget), _sprite(std::move(sprite)) {}

    // The game level from which the upgrade away from this element level is offered.
    int LevelForUpgradeUnlock() const { return _levelForUpgradeUnlock; }
    // Merges of this level that make the next upgrade ready.
    int UpgradeTarget() const { return _upgradeTarget; }
    const engine::assets::AssetReference& Sprite() const { return _sprite; }

private:
    int _levelForUpgradeUnlock = 0;
    int _upgradeTarget = 0;
    engine::assets::AssetReference _sprite;
};

}  // namespace configs
