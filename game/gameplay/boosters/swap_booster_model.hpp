#pragma once
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/boosters/abstract_booster_model.hpp"

namespace boosters {

// Exchanges the cells of two elements and saves the board at once. Two distinct
// elements are needed; anything else uses nothing.
class SwapBoosterModel final : public AbstractBoosterModel {
public:
    SwapBoosterModel(const BoosterModelServices& services, board::BoardModel& boardModel);

    void Activate(const elements::ElementModelPtr& element1, const elements::ElementModelPtr& element2);

private:
    board::BoardModel& _boardModel;
};

}  // namespace boosters
