#pragma once
#include <cstdint>
#include <vector>

#include "engine/rx/reactive_property.hpp"
#include "engine/time/date_time.hpp"
#include "game/frame/buffered/buffered_reactive.hpp"

namespace persistence {

// The slot machine's `Slots` record as observable values; every change is in the
// record at once and reaches the file with the next save.
class ISlotsPersistence {
public:
    virtual ~ISlotsPersistence() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<uint32_t>& Spins() const = 0;
    // The record's own list, changed in place without notification.
    virtual std::vector<int>& SlotColumnPositions() = 0;
    virtual void SetSlotColumnPositions(std::vector<int> positions) = 0;
    virtual engine::rx::ReactiveProperty<uint32_t>& UsedSpins() = 0;
    // The spins as displayed: `Spins` minus what flying rewards still carry.
    virtual buffered_property::BufferedReactiveUint& BufferedSpins() = 0;
    virtual engine::time::DateTime SpinTimerStartTime() const = 0;
    virtual void SetSpinTimerStartTime(engine::time::DateTime time) = 0;
    virtual engine::rx::ReactiveProperty<int64_t>& OfflineSpins() = 0;
    virtual void AddSpins(uint32_t spins, bool withBuffer) = 0;
    // Logs "Not enough spins" and changes nothing when short.
    virtual void SubtractSpins(uint32_t spins) = 0;
    virtual bool EnoughSpins(uint32_t spins) const = 0;
};

}  // namespace persistence
