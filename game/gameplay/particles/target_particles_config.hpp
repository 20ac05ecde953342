#pragma once
#include <string>

#include "engine/platform/random.hpp"
#include "engine/tween/ease.hpp"

namespace particles {

// How reward particles look and fly. Times in seconds, swings in world units.
class TargetParticlesConfig final {
public:
    std::string _coinSprite = "icon/coin";
    float _minTime = 0.5f;
    float _maxTime = 0.7f;
    engine::tween::Ease _moveUpEase = engine::tween::Ease::OutBack;
    float _xDeltaMin = 0.5f;
    float _xDeltaMax = 1.5f;
    engine::tween::Ease _scaleDownEase = engine::tween::Ease::OutSine;

    const std::string& CoinSprite() const { return _coinSprite; }
    engine::tween::Ease MoveUpEase() const { return _moveUpEase; }
    engine::tween::Ease ScaleDownEase() const { return _scaleDownEase; }
    // A sideways swing of the path, to either side.
    float GetRandomXDelta(engine::platform::Random& random) const {
        const float delta = random.Range(_xDeltaMin, _xDeltaMax);
        return random.Range(0, 2) == 0 ? -delta : delta;
    }
    float GetRandomTime(engine::platform::Random& random) const { return random.Range(_minTime, _maxTime); }
};

}  // namespace particles
