#pragma once
#include "engine/time/i_device_clock.hpp"
#include "game/frame/savegame/savegame.hpp"

namespace savegame {

// Makes the save file of a new game.
class SavegameFactory final {
public:
    static constexpr int SavegameVersion = 4;

    SavegameFactory() = delete;

    // The records' new-game values, the current version, the local time now as the
    // first start and the initial board.
    static Savegame Create(const engine::time::IDeviceClock& clock);
    // Row 0 full of level-1 elements, rows 1 to 4 empty.
    static BoardSavegame CreateInitialBoard();
    static RowSavegame CreateRowSavegame(bool empty);
    // The slot machine's spin timer start of a new game: the minimum taken as local
    // time, converted to UTC.
    static engine::time::DateTime InitialSpinTimerStart(const engine::time::IDeviceClock& clock);
};

}  // namespace savegame
