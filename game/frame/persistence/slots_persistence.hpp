/*
 * Presents the slots record as a mix of observable values and plain accessors. Spin changes go
 * through a Balance, which guards the limits and writes the record itself. Used and offline spins
 * are properties whose changes the constructor's subscriptions copy to the record. Column
 * positions and the timer start have no observable and are read and written in the record
 * directly.
 */
#pragma once
#include <memory>

#include "engine/loop/frame_scheduler.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/balance.hpp"
#include "game/frame/savegame/savegame.hpp"

namespace persistence {

class SlotsPersistence final : public ISlotsPersistence {
public:
    // `savegame` is the shared record and must outlive the adapter.
    SlotsPersistence(savegame::SlotsSavegame& savegame, lifetime::IDisposer& disposer,
                     const engine::loop::FrameScheduler& scheduler);

    const engine::rx::IReadOnlyReactiveProperty<uint32_t>& Spins() const override { return _spins->Value(); }
    // Hands out the record's own vector, so an edit in place changes the savegame without
    // notifying anyone.
    std::vector<int>& SlotColumnPositions() override { return _savegame.SlotColumnPositions; }
    void SetSlotColumnPositions(std::vector<int> positions) override {
        _savegame.SlotColumnPositions = std::move(positions);
    }
    engine::rx::ReactiveProperty<uint32_t>& UsedSpins() override { return _usedSpins; }
    buffered_property::BufferedReactiveUint& BufferedSpins() override { return _spins->Buffered(); }
    engine::time::DateTime SpinTimerStartTime() const override { return _savegame.SpinTimerStartTime; }
    void SetSpinTimerStartTime(engine::time::DateTime time) override { _savegame.SpinTimerStartTime = time; }
    engine::rx::ReactiveProperty<int64_t>& OfflineSpins() override { return _offlineSpins; }
    void AddSpins(uint32_t spins, bool withBuffer) override { _spins->Add(spins, withBuffer); }
    void SubtractSpins(uint32_t spins) override { _spins->Subtract(spins); }
    bool EnoughSpins(uint32_t spins) const override { return _spins->Enough(spins); }

private:
    savegame::SlotsSavegame& _savegame;
    std::shared_ptr<resources::Balance> _spins;
    // Read from the record once, at construction: a later write straight to the record's field
    // would not show here.
    engine::rx::ReactiveProperty<uint32_t> _usedSpins;
    engine::rx::ReactiveProperty<int64_t> _offlineSpins;
};

}  // namespace persistence
