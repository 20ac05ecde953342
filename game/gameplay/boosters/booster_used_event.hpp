#pragma once
#include "game/gameplay/core/booster_type.hpp"

namespace boosters {

// Published once per booster use, before the booster's own work.
class BoosterUsedEvent final {
public:
    explicit BoosterUsedEvent(BoosterType type) : _type(type) {}

    BoosterType Type() const { return _type; }

private:
    BoosterType _type;
};

}  // namespace boosters
