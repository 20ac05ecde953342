/*
 * Implements the target lookup as a map from type to a registry of nodes, filled by registration
 * and thinned out as disposers end.
 */
#pragma once
#include <map>

#include "game/gameplay/particles/i_particle_target_service.hpp"
#include "game/gameplay/particles/scoped_registry.hpp"

namespace particles {

// Targets are held weakly: a destroyed node is never handed out.
class ParticleTargetService final : public IParticleTargetService {
public:
    ParticleTargetService() = default;
    // A copied registry would share its entry list with the original through the shared_ptr, so a
    // removal in one would show in the other.
    ParticleTargetService(const ParticleTargetService&) = delete;
    ParticleTargetService& operator=(const ParticleTargetService&) = delete;

    void RegisterTarget(ParticleTargetType targetType, engine::scene::Node& targetTransform,
                        lifetime::IDisposer& disposer) override;
    void UnregisterTarget(ParticleTargetType targetType, const engine::scene::Node& targetTransform) override;
    engine::scene::Node* GetTarget(ParticleTargetType targetType) const override;

private:
    std::map<ParticleTargetType, ScopedRegistry<engine::scene::Node>> _targets;
};

}  // namespace particles
