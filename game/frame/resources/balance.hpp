#pragma once
// An unsigned balance the player spends (coins, spins): an observable count that is
// copied into its save-file field on every change, a displayed form that can hold
// amounts back while rewards fly to their counter, grants that stop at the largest
// count instead of wrapping to a tiny one, and spends that are refused, with an
// error line, when the balance is short.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/buffered/buffered_reactive.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace resources {

class Balance final {
public:
    // `record` is the save-file field, which must outlive the balance; `shortError`
    // is logged when a spend is refused.
    Balance(uint32_t& record, const engine::loop::FrameScheduler& scheduler, std::string shortError);
    Balance(const Balance&) = delete;
    // A balance whose display stops sampling when `disposer` ends.
    static std::shared_ptr<Balance> Create(uint32_t& record, const engine::loop::FrameScheduler& scheduler,
                                           std::string shortError, lifetime::IDisposer& disposer);
    Balance& operator=(const Balance&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<uint32_t>& Value() const { return _value; }
    buffered_property::BufferedReactiveUint& Buffered() { return _buffered; }

    // With `withBuffer` the display holds back what was actually added until it is released.
    void Add(uint32_t amount, bool withBuffer);
    void Subtract(uint32_t amount);
    bool Enough(uint32_t amount) const { return _value.Value() >= amount; }

    // Stops the display's per-frame sampling.
    void Dispose() { _buffered.Dispose(); }

private:
    void Set(uint32_t value);

    uint32_t& _record;
    std::string _shortError;
    engine::rx::ReactiveProperty<uint32_t> _value;
    buffered_property::BufferedReactiveUint _buffered;
};

}  // namespace resources
