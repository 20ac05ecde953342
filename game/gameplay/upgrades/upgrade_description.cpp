/*
 * Turns plain upgrade numbers into the popup's texts and flags, showing exactly one of the two
 * descriptions at a time.
 */
#include "game/gameplay/upgrades/upgrade_description.hpp"

namespace upgrades {

UpgradeDescription DescribeUpgrade(int progress, int required, bool unlocked, int unlockLevel) {
    UpgradeDescription description;
    description.targetDescriptionVisible = unlocked && progress < required;
    // Widened before subtracting so the difference cannot overflow int; 12 of 30 gives "Connect
    // 18".
    description.targetDescription = "Connect " + std::to_string(static_cast<long long>(required) - progress);
    description.upgradeDescriptionVisible = !description.targetDescriptionVisible;
    description.upgradeDescription =
        unlocked ? "Upgrade ready." : "Reach Level " + std::to_string(unlockLevel) + " to unlock.";
    description.upgradeButtonText = unlocked ? "Upgrade" : "Locked";
    return description;
}

}  // namespace upgrades
