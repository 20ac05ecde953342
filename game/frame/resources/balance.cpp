/*
 * Keeps an observable amount and its save record in step. Add and Subtract check the range first
 * and then go through Set, the one place here that changes both.
 */
#include "game/frame/resources/balance.hpp"

#include <limits>

#include "engine/platform/log.hpp"

namespace resources {

Balance::Balance(uint32_t& record, const engine::loop::FrameScheduler& scheduler, std::string shortError)
    : _record(record), _shortError(std::move(shortError)), _value(record), _buffered(_value, scheduler) {}

std::shared_ptr<Balance> Balance::Create(uint32_t& record, const engine::loop::FrameScheduler& scheduler,
                                         std::string shortError, lifetime::IDisposer& disposer) {
    auto balance = std::make_shared<Balance>(record, scheduler, std::move(shortError));
    // The weak handle keeps the disposer from prolonging the balance's life; if it is already
    // gone, nothing is left to dispose.
    lifetime::OnDisposal(disposer, [weak = std::weak_ptr<Balance>(balance)] {
        if (auto live = weak.lock()) live->Dispose();
    });
    return balance;
}

void Balance::Add(uint32_t amount, bool withBuffer) {
    // Caps the sum instead of wrapping: at 4294967290, adding 10 finds room for 5, so 5 is added
    // and 5 is buffered.
    const uint32_t room = std::numeric_limits<uint32_t>::max() - _value.Value();
    const uint32_t added = amount < room ? amount : room;
    Set(_value.Value() + added);
    if (withBuffer && added > 0) _buffered.Buffer(added);
}

void Balance::Subtract(uint32_t amount) {
    // A refused amount changes nothing, which keeps the unsigned subtraction below from wrapping.
    if (!Enough(amount)) {
        engine::platform::Log::Error(_shortError);
        return;
    }
    Set(_value.Value() - amount);
}

void Balance::Set(uint32_t value) {
    // The record first, so an observer that saves sees the new value in the file.
    _record = value;
    _value.SetValue(value);
}

}  // namespace resources
