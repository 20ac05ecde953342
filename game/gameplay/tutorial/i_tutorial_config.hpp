#pragma once
#include <string>

#include "game/gameplay/core/booster_type.hpp"

namespace tutorial {

// The texts the tutorials' mascot says.
class ITutorialConfig {
public:
    virtual ~ITutorialConfig() = default;
    virtual const std::string& ConnectHorizontalText() const = 0;
    virtual const std::string& ConnectDiagonalText() const = 0;
    virtual const std::string& ConnectFinishedText() const = 0;
    virtual const std::string& WallpaperTutorialText() const = 0;
    virtual const std::string& UpgradeUnlockedTutorialText() const = 0;
    virtual const std::string& UpgradeReadyTutorialText() const = 0;
    virtual const std::string& SlotsTutorialText() const = 0;
    virtual const std::string& SpinTutorialText() const = 0;
    virtual const std::string& QuestsTutorialText() const = 0;
    virtual const std::string& WallpaperTutorialInstall() const = 0;
    virtual const std::string& WallpaperTutorialChest() const = 0;
    // Organize: the shop text in its shop step, else its own; Evolve and Combine their
    // own; any other booster (Swap) has none, the empty text.
    virtual const std::string& GetBoosterTutorialText(boosters::BoosterType boosterType, bool shopTutorial) const = 0;
};

}  // namespace tutorial
