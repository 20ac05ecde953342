/*
 * Keeps one registry of nodes per target type and answers a lookup with the oldest registered node
 * that is active.
 */
#include "game/gameplay/particles/particle_target_service.hpp"

#include <string>

#include "engine/platform/log.hpp"

namespace particles {

namespace {

const char* TypeName(ParticleTargetType type) {
    return type == ParticleTargetType::ProgressTarget ? "ProgressTarget" : "Coin";
}

}  // namespace

void ParticleTargetService::RegisterTarget(ParticleTargetType targetType, engine::scene::Node& targetTransform,
                                           lifetime::IDisposer& disposer) {
    // operator[] creates the type's registry on first use. It stays in the map after its last
    // target has gone, so GetTarget then returns null without logging the error.
    _targets[targetType].Add(targetTransform, disposer);
}

void ParticleTargetService::UnregisterTarget(ParticleTargetType targetType, const engine::scene::Node& targetTransform) {
    auto it = _targets.find(targetType);
    if (it != _targets.end()) it->second.Remove(targetTransform);
}

engine::scene::Node* ParticleTargetService::GetTarget(ParticleTargetType targetType) const {
    auto it = _targets.find(targetType);
    if (it == _targets.end()) {
        engine::platform::Log::Error(std::string("Target of type ") + TypeName(targetType) + " doesn't exist");
        return nullptr;
    }
    // Activity is tested on each lookup, so hiding the oldest target lets the next one take over.
    return it->second.FindOldest([](const engine::scene::Node& target) { return target.ActiveInHierarchy(); });
}

}  // namespace particles
