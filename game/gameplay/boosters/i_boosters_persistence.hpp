#pragma once
#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/core/booster_type.hpp"

namespace boosters {

// The booster stocks of the `Inventory` record; every change is in the record at once
// and reaches the file with the next save.
class IBoostersPersistence {
public:
    virtual ~IBoostersPersistence() = default;
    // A type without a record gets one, with nothing in stock.
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& GetBoosterAmount(BoosterType type) = 0;
    // Refuses a negative amount (logged, nothing changes); a stock stops at the
    // largest count instead of wrapping.
    virtual void AddBooster(BoosterType type, int amount) = 0;
    // At stock 0 logs "Cannot remove boosters of type: {0}" and changes nothing.
    virtual void RemoveBooster(BoosterType type) = 0;
};

}  // namespace boosters
