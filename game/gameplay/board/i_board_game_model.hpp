#pragma once
#include "engine/rx/reactive_property.hpp"

namespace board {

// What the board and the chain selection read of the level's progress model.
class IBoardGameModel {
public:
    virtual ~IBoardGameModel() = default;
    virtual int TargetLevel() const = 0;
    virtual bool LimitMaxValueToTarget() const = 0;
    virtual int CurrentLevel() const = 0;
    virtual void UpdateTargetProgress(int amount) = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& ElementInteractionAllowed() const = 0;
};

}  // namespace board
