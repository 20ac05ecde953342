#pragma once
#include <vector>

#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "game/gameplay/core/slot_types.hpp"

namespace slots {

// The slot machine the player spins: its rules and the state its screen drives.
// The symbols on every reel are the active ones, in list order; a column's stop is
// an index into that list.
class ISlotModel {
public:
    virtual ~ISlotModel() = default;
    // Where the column's strip stands, in symbols; written by the screen while it spins.
    virtual engine::rx::ReactiveProperty<float>& ColumnPosition(SlotColumn slotColumn) = 0;
    // A value pushed asks the slot machine screen to open.
    virtual engine::rx::Subject<engine::rx::Unit>& ShowSlotMachine() = 0;
    // The spin count is not 0.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& CanSpin() const = 0;
    virtual const engine::rx::ReactiveCollection<SlotElementType>& ActiveElements() const = 0;
    virtual engine::rx::ReactiveProperty<bool>& IsInSlotScreen() = 0;
    virtual engine::rx::ReactiveProperty<bool>& IsSpinning() = 0;
    virtual engine::rx::ReactiveProperty<bool>& AutoSpinEnabled() = 0;
    // Consumes one spin and yields its result, without paying it. Throws
    // std::logic_error without spins: callers test CanSpin first.
    virtual SlotSpinResultType Spin() = 0;
    // The index of a symbol in the active list, -1 when it is not active.
    virtual int GetElementIndex(SlotElementType type) const = 0;
    // The stops of Left, Middle and Right for a result, also kept as the saved stops.
    virtual std::vector<int> CreateSlotColumnPositions(SlotSpinResultType resultType) = 0;
    virtual engine::rx::ReactiveProperty<bool>& ColumnBlurred(SlotColumn slotColumn) = 0;
};

}  // namespace slots
