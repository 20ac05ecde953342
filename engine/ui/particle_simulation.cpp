/*
 * Steps a particle system through time by cutting each step at cycle ends. Advance ages whatever
 * is alive and, while emitting, hands each piece of a cycle to AdvanceWithinCycle, which ages the
 * living first and then spawns the births of that piece. The cycle time, the owed fraction of a
 * particle, the fired flags of the bursts and the random generator carry over between calls, and
 * Play resets them together.
 */
#include "engine/ui/particle_simulation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

ParticleSimulation::ParticleSimulation(ParticleSettings settings)
    : _settings(std::move(settings)), _random(_settings.seed) {}

// Live particles are kept: those left over from before a Stop go on ageing and still count towards
// maxParticles.
void ParticleSimulation::Play() {
    if (_emitting) return;
    _emitting = true;
    _time = 0;
    _rateDebt = 0;
    _burstFired.assign(_settings.bursts.size(), false);
    _random.seed(_settings.seed);
}

void ParticleSimulation::Stop() { _emitting = false; }

void ParticleSimulation::Emit(int count, gfx::Vec3 origin) {
    for (int i = 0; i < count; ++i) Spawn(origin, 0);
}

void ParticleSimulation::Advance(float seconds, gfx::Vec3 origin) {
    if (seconds <= 0) return;
    double remaining = seconds;
    while (_emitting && remaining > 0) {
        // The settings can change while playing, so the duration may now lie before the current
        // time; the cycle then ends at once instead of giving a negative step.
        const double untilCycleEnd = std::max(0.0, _settings.duration - _time);
        if (remaining < untilCycleEnd) {
            AdvanceWithinCycle(remaining, origin);
            return;
        }
        // With a duration of 5 at time 4.5, a step of 1 spends 0.5 here and the other 0.5 in the
        // next cycle. `_rateDebt` is not reset there, so the steady rate runs on evenly across the
        // boundary.
        AdvanceWithinCycle(untilCycleEnd, origin);
        remaining -= untilCycleEnd;
        _time = _settings.duration;
        // A cycle of no length would loop forever within one step: it plays once.
        if (_settings.looping && _settings.duration > 0) {
            _time = 0;
            _burstFired.assign(_settings.bursts.size(), false);
        } else {
            _emitting = false;
        }
    }
    // Reached with time left once emission is off, so the last particles still live out their
    // lives.
    if (remaining > 0) AgeParticles(static_cast<float>(remaining));
}

void ParticleSimulation::AdvanceWithinCycle(double seconds, gfx::Vec3 origin) {
    // Must come before the births: Spawn gives each newborn its own age, and ageing afterwards
    // would count that time twice.
    AgeParticles(static_cast<float>(seconds));
    const double end = _time + seconds;
    // Births in the order they happen, so the random draws do not depend on how
    // the time was cut into steps.
    struct Birth {
        double moment;
        int count;
    };
    std::vector<Birth> births;
    // Bursts added to the settings during play get a flag here, not yet fired.
    _burstFired.resize(_settings.bursts.size(), false);
    for (size_t i = 0; i < _settings.bursts.size(); ++i) {
        const ParticleBurst& burst = _settings.bursts[i];
        if (_burstFired[i] || burst.time > end) continue;
        _burstFired[i] = true;
        // A burst whose time has already passed is born at the start of this piece, which keeps
        // its age within the piece.
        births.push_back({std::max<double>(_time, burst.time), burst.count});
    }
    if (_settings.rateOverTime > 0) {
        _rateDebt += _settings.rateOverTime * seconds;
        while (_rateDebt >= 1) {
            _rateDebt -= 1;
            // The debt left after taking one particle tells how long ago it was due. At rate 10, a
            // 0.25 second piece with no earlier debt owes 2.5: births fall at 0.1 and 0.2 seconds,
            // and 0.5 is carried on.
            births.push_back({end - _rateDebt / _settings.rateOverTime, 1});
        }
    }
    std::stable_sort(births.begin(), births.end(), [](const Birth& a, const Birth& b) { return a.moment < b.moment; });
    for (const Birth& birth : births)
        for (int n = 0; n < birth.count; ++n) Spawn(origin, static_cast<float>(end - birth.moment));
    _time = end;
}

namespace {

void Move(Particle& particle, gfx::Vec2 gravity, float seconds) {
    const gfx::Vec3 g(gravity);
    // The exact formula for constant acceleration, so two half steps land where one whole step
    // does, apart from rounding.
    particle.position = particle.position + particle.velocity * seconds + g * (0.5f * seconds * seconds);
    particle.velocity = particle.velocity + g * seconds;
}

void Fade(Particle& particle, const ParticleSettings& settings) {
    const float alpha = gfx::Lerp(settings.alphaAtBirth, settings.alphaAtDeath, particle.NormalizedAge());
    particle.color = particle.startColor.WithAlpha(particle.startColor.a * alpha);
}

}  // namespace

void ParticleSimulation::AgeParticles(float seconds) {
    std::erase_if(_particles, [&](Particle& particle) {
        particle.age += seconds;
        if (particle.age >= particle.lifetime) return true;
        Move(particle, _settings.gravity, seconds);
        Fade(particle, _settings);
        return false;
    });
}

void ParticleSimulation::Spawn(gfx::Vec3 origin, float age) {
    if (ParticleCount() >= _settings.maxParticles) return;
    Particle particle;
    // The order of the draws (lifetime, speed, size, colour, angle) is part of what a seed
    // produces; reordering them changes every particle.
    particle.lifetime = _settings.startLifetime.At(Random01());
    const float speed = _settings.startSpeed.At(Random01());
    particle.size = _settings.startSize.At(Random01());
    particle.startColor = _settings.startColor.At(Random01());
    // Centred on +y: with a spread of 90, a draw of 0 gives -45 degrees, up and to the right, and
    // 0.5 gives straight up.
    const float angle = (Random01() - 0.5f) * _settings.spreadDegrees * std::numbers::pi_v<float> / 180.0f;
    particle.velocity = gfx::Vec3(-std::sin(angle), std::cos(angle)) * speed;
    particle.position = origin;
    if (age >= particle.lifetime) return;  // born and gone within the same step
    particle.age = age;
    Move(particle, _settings.gravity, age);
    Fade(particle, _settings);
    _particles.push_back(particle);
}

float ParticleSimulation::Random01() {
    return static_cast<float>(_random() >> 8) * (1.0f / 16777216.0f);  // 24 bits: exact in a float, below 1
}

}  // namespace engine::ui
