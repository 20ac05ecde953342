#include "game/gameplay/particles/particle_target_service.hpp"

#include <algorithm>
#include <string>

#include "engine/platform/log.hpp"

namespace particles {

namespace {

const char* TypeName(ParticleTargetType type) {
    return type == ParticleTargetType::ProgressTarget ? "ProgressTarget" : "Coin";
}

void Remove(std::vector<std::weak_ptr<engine::scene::Node>>& list, const engine::scene::Node* node) {
    std::erase_if(list, [node](const auto& weak) {
        auto target = weak.lock();
        return !target || target.get() == node;
    });
}

}  // namespace

void ParticleTargetService::RegisterTarget(ParticleTargetType targetType, engine::scene::Node& targetTransform,
                                           lifetime::IDisposer& disposer) {
    (*_targets)[targetType].push_back(targetTransform.shared_from_this());
    const engine::scene::Node* node = &targetTransform;
    lifetime::OnDisposal(disposer, [weakTargets = std::weak_ptr<Targets>(_targets), targetType, node] {
        auto targets = weakTargets.lock();
        if (!targets) return;
        auto it = targets->find(targetType);
        if (it != targets->end()) Remove(it->second, node);
    });
}

void ParticleTargetService::UnregisterTarget(ParticleTargetType targetType, const engine::scene::Node& targetTransform) {
    auto it = _targets->find(targetType);
    if (it != _targets->end()) Remove(it->second, &targetTransform);
}

engine::scene::Node* ParticleTargetService::GetTarget(ParticleTargetType targetType) const {
    auto it = _targets->find(targetType);
    if (it == _targets->end()) {
        engine::platform::Log::Error(std::string("Target of type ") + TypeName(targetType) + " doesn't exist");
        return nullptr;
    }
    for (const auto& weak : it->second) {
        auto target = weak.lock();
        if (target && !target->IsDestroyed() && target->ActiveInHierarchy()) return target.get();
    }
    return nullptr;
}

}  // namespace particles
