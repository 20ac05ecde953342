#include "game/debug/resources_cheats.hpp"

namespace cheats {

std::vector<CheatOption> ResourcesCheats::Options() {
    return {
        CheatOption::Button("GimmeMoney", "Resources", [this] { _resources.AddCoins(KCoins, false); }),
        CheatOption::Button("GimmeSpins", "Resources", [this] { _slots.AddSpins(KSpins, false); }),
        CheatOption::Button("GetChest", "Chests", [this] { _chest.OpenChest(); }),
    };
}

}  // namespace cheats
