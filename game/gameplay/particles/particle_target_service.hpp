#pragma once
#include <map>
#include <memory>
#include <vector>

#include "game/gameplay/particles/i_particle_target_service.hpp"

namespace particles {

// Targets are held weakly: a destroyed node is never handed out.
class ParticleTargetService final : public IParticleTargetService {
public:
    ParticleTargetService() = default;
    ParticleTargetService(const ParticleTargetService&) = delete;
    ParticleTargetService& operator=(const ParticleTargetService&) = delete;

    void RegisterTarget(ParticleTargetType targetType, engine::scene::Node& targetTransform,
                        lifetime::IDisposer& disposer) override;
    void UnregisterTarget(ParticleTargetType targetType, const engine::scene::Node& targetTransform) override;
    engine::scene::Node* GetTarget(ParticleTargetType targetType) const override;

private:
    using Targets = std::map<ParticleTargetType, std::vector<std::weak_ptr<engine::scene::Node>>>;

    // Shared with the unregister actions, which may outlive the service.
    std::shared_ptr<Targets> _targets = std::make_shared<Targets>();
};

}  // namespace particles
