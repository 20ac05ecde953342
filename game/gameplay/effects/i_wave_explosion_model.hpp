#pragma once
#include "engine/gfx/math.hpp"
#include "engine/rx/subject.hpp"

namespace effects {

// Asks for a distortion wave at each world position pushed.
class IWaveExplosionModel {
public:
    virtual ~IWaveExplosionModel() = default;
    virtual engine::rx::Subject<engine::gfx::Vec2>& SpawnWaveExplosion() = 0;
};

class WaveExplosionModel final : public IWaveExplosionModel {
public:
    engine::rx::Subject<engine::gfx::Vec2>& SpawnWaveExplosion() override { return _spawnWaveExplosion; }

private:
    engine::rx::Subject<engine::gfx::Vec2> _spawnWaveExplosion;
};

}  // namespace effects
