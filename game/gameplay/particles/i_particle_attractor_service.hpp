#pragma once
#include <cstdint>
#include <functional>

#include "engine/gfx/math.hpp"

namespace particles {

// Flies rewards to the counter that shows them; each particle releases its share of
// the counter's held-back amount when it lands. An amount with no active target to
// fly to is released at once, so nothing stays held back.
class IParticleAttractorService {
public:
    virtual ~IParticleAttractorService() = default;
    // From a world position to the active coins counter, on unscaled time; landing
    // coins release `IResourcesService.BufferedCoins`.
    virtual void SpawnCoinParticles(engine::gfx::Vec3 initialPosition, uint32_t amount) = 0;
    // `amount` pictures of element level `elementValue` to the goal badge, on scaled
    // time; each landing calls `onParticleReachedTarget(1)`.
    virtual void SpawnProgressTargetParticles(engine::gfx::Vec3 initialPosition, int elementValue, int amount,
                                              std::function<void(int)> onParticleReachedTarget) = 0;
};

}  // namespace particles
