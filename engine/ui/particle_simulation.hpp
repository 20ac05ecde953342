#pragma once
// The particles of one system, stepped by hand. Emission happens at exact moments
// inside a step (bursts at their cycle time, the rate at evenly spaced moments),
// and a particle born during a step has already aged and moved by the rest of that
// step, so results do not depend on the frame rate. A looping system starts a new
// cycle, with its bursts armed again, every `duration` seconds.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/ui/particle.hpp"
#include "engine/ui/particle_settings.hpp"

namespace engine::ui {

class ParticleSimulation final {
public:
    explicit ParticleSimulation(ParticleSettings settings = {});

    const ParticleSettings& Settings() const { return _settings; }
    ParticleSettings& MutableSettings() { return _settings; }

    // Starts a cycle from time 0 with the seed's random sequence; playing already
    // does nothing.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear() { _particles.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count, gfx::Vec3 origin);
    // Ages, moves and emits over `seconds`; `origin` is where new particles are born.
    void Advance(float seconds, gfx::Vec3 origin);

    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    float Time() const { return static_cast<float>(_time); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void AdvanceWithinCycle(double seconds, gfx::Vec3 origin);
    void AgeParticles(float seconds);
    void Spawn(gfx::Vec3 origin, float age);
    float Random01();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::vector<bool> _burstFired;
    std::mt19937 _random;
    double _time = 0;
    double _rateDebt = 0;
    bool _emitting = false;
};

}  // namespace engine::ui
