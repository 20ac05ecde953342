#pragma once
// What the upgrades popup says about the upgrade away from the minimum level.
#include <string>

namespace upgrades {

struct UpgradeDescription {
    bool targetDescriptionVisible = false;
    std::string targetDescription;  // "Connect {0}", the elements still to merge
    bool upgradeDescriptionVisible = false;
    std::string upgradeDescription;  // "Upgrade ready." or "Reach Level {0} to unlock."
    std::string upgradeButtonText;   // "Upgrade" or "Locked"

    friend bool operator==(const UpgradeDescription&, const UpgradeDescription&) = default;
};

// For `progress` of `required` minimum-level elements, with the upgrade `unlocked`
// for the current game level or waiting for `unlockLevel`.
UpgradeDescription DescribeUpgrade(int progress, int required, bool unlocked, int unlockLevel);

}  // namespace upgrades
