#pragma once
#include <cstdint>

#include "engine/rx/reactive_property.hpp"
#include "game/frame/buffered/buffered_reactive.hpp"

namespace resources {

// The coin balance: every grant and every price goes through it.
class IResourcesService {
public:
    virtual ~IResourcesService() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<uint32_t>& Coins() const = 0;
    // The balance as displayed: `Coins` minus what reward particles still carry.
    virtual buffered_property::BufferedReactiveUint& BufferedCoins() = 0;
    virtual void AddCoins(uint32_t coins, bool withBuffer) = 0;
    // Logs "Not enough coins" and changes nothing when the balance is short.
    virtual void SubtractCoins(uint32_t coins) = 0;
    virtual bool EnoughCoins(uint32_t coins) const = 0;
};

}  // namespace resources
