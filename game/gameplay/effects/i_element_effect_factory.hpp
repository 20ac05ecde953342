#pragma once
#include "engine/gfx/math.hpp"

namespace effects {

// The short effects of an element's level-up, at a world position. They never
// hold back the board.
class IElementEffectFactory {
public:
    virtual ~IElementEffectFactory() = default;
    // The burst of a level-up inside the same tier.
    virtual void CreateTransformEffect(engine::gfx::Vec2 position) = 0;
    // The distortion wave that widens from the element.
    virtual void CreateWaveExplosion(engine::gfx::Vec2 position) = 0;
    // The burst of a level-up into the next tier.
    virtual void CreateNextTierTransformEffect(engine::gfx::Vec2 position) = 0;
};

}  // namespace effects
