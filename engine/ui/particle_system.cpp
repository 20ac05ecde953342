/*
 * Hands the node's time steps and manual emissions to the simulation, looking up the birth point
 * afresh on each call, so a moving node in World space leaves its particles behind, with one
 * shared point per update.
 */
#include "engine/ui/particle_system.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/transform.hpp"

namespace engine::ui {

void ParticleSystem::Emit(int count) { _simulation.Emit(count, BirthPlace()); }

void ParticleSystem::Update(float scaledDelta, float unscaledDelta) {
    if (!_awoken) {
        _awoken = true;
        if (playOnAwake) _simulation.Play();
    }
    _simulation.Advance(Settings().useUnscaledTime ? unscaledDelta : scaledDelta, BirthPlace());
}

gfx::Vec3 ParticleSystem::BirthPlace() const {
    if (Settings().simulationSpace == SimulationSpace::Local) return {};
    return GetNode().GetTransform().Position();
}

}  // namespace engine::ui
