/*
 * Builds the root record of a new game. Create stamps version, first start and spin timer from the
 * device clock it is given and takes the board from CreateInitialBoard, which needs no clock.
 */
#include "game/frame/savegame/savegame_factory.hpp"

namespace savegame {

namespace {
constexpr int KBoardSize = 5;
}

Savegame SavegameFactory::Create(const engine::time::IDeviceClock& clock) {
    Savegame savegame;
    savegame.Version = SavegameVersion;
    savegame.AppFirstStartedDateTime = clock.LocalNow();
    savegame.Board = CreateInitialBoard();
    savegame.Slots.SpinTimerStartTime = InitialSpinTimerStart(clock);
    return savegame;
}

engine::time::DateTime SavegameFactory::InitialSpinTimerStart(const engine::time::IDeviceClock& clock) {
    // The conversion clamps, so east of UTC this is the UTC minimum itself.
    return engine::time::DateTime::MinValue(engine::time::DateTimeKind::Local).ToUniversalTime(clock.LocalOffset());
}

BoardSavegame SavegameFactory::CreateInitialBoard() {
    BoardSavegame board;
    board.Rows.push_back(CreateRowSavegame(false));
    for (int row = 1; row < KBoardSize; ++row) board.Rows.push_back(CreateRowSavegame(true));
    return board;
}

RowSavegame SavegameFactory::CreateRowSavegame(bool empty) {
    // The parentheses matter: they give five copies of one value, whereas braces would make the
    // two-element list {5, 1}.
    return RowSavegame{std::vector<int>(KBoardSize, empty ? 0 : 1)};
}

}  // namespace savegame
