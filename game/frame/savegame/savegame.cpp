#include "game/frame/savegame/savegame.hpp"

namespace savegame {

LevelStatisticsSavegame& StatisticsSavegame::GetLevelStatistics(int level) {
    for (auto& entry : Levels)
        if (entry.Level == level) return entry;
    Levels.push_back({level, 0});
    return Levels.back();
}

}  // namespace savegame
