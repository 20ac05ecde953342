#pragma once
#include <cstdint>
#include <optional>

#include "engine/gfx/sprite.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"

namespace level_won {

// The slot machine's side of a won level's reward: from which level a win pays
// spins instead of coins, their picture, and how the player is shown them.
class ISpinsReward {
public:
    virtual ~ISpinsReward() = default;
    // The first level whose win pays spins; none while the game has no slot machine.
    virtual std::optional<int> UnlockSlotsLevel() const = 0;
    virtual engine::gfx::Sprite SpinSprite() const = 0;
    // Announces spins just added with the display buffer; the stream emits once when
    // the player has seen them and they are released.
    virtual engine::rx::Observable<engine::rx::Unit> AnnounceSpins(uint32_t amount) = 0;
};

}  // namespace level_won
