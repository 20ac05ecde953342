#pragma once
#include "engine/scene/node.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/particles/particle_target_type.hpp"

namespace particles {

// The places reward particles fly to, by type, in registration order.
class IParticleTargetService {
public:
    virtual ~IParticleTargetService() = default;
    // The registration ends with `disposer`.
    virtual void RegisterTarget(ParticleTargetType targetType, engine::scene::Node& targetTransform,
                                lifetime::IDisposer& disposer) = 0;
    virtual void UnregisterTarget(ParticleTargetType targetType, const engine::scene::Node& targetTransform) = 0;
    // The first registered target of the type that is active in the hierarchy, or
    // null; for a type never registered it logs "Target of type {0} doesn't exist".
    virtual engine::scene::Node* GetTarget(ParticleTargetType targetType) const = 0;
};

}  // namespace particles
