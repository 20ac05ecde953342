#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/asset_reference.hpp"
#include "game/gameplay/core/slot_types.hpp"

namespace slots {

// The slot machine's authored values.
class ISlotsConfig {
public:
    virtual ~ISlotsConfig() = default;
    // The picture of a symbol, or its blurred twin shown while the reel spins.
    virtual const engine::assets::AssetReference& GetSprite(SlotElementType slotElementType, bool blurred) const = 0;
    // The relative weight of a drawable result; 0 for Nothing.
    virtual float GetProbability(SlotSpinResultType spinResult) const = 0;
    // What a result pays: coins for the coin results, spins for Spin, upgrade tokens
    // for Upgrade; 0 for the others, which pay one item or nothing.
    virtual uint32_t GetRewardAmount(SlotSpinResultType spinResult) const = 0;
    // The spacing of two symbols on a reel, in world units.
    virtual float DistanceBetweenSlotElements() const = 0;
    // The level at whose start the slot machine unlocks.
    virtual int UnlockSlotsLevel() const = 0;
    // The scripted results of a game's first spins, in order.
    virtual const std::vector<SlotSpinResultType>& TutorialSpins() const = 0;
    // The opacity of a symbol while its reel spins.
    virtual float GetMaterialAlpha(bool blurred) const = 0;
};

}  // namespace slots
