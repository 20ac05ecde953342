#pragma once
// Particles are fire-and-forget: tied to no scene and never board animations, so
// play goes on while they fly. A particle whose flight is killed before it lands
// releases its share then, so a held-back amount is never stranded. Each particle
// has a scope of its own under the context's scope, ended when it lands: a long
// session leaves nothing behind, and the context's end lands what still flies.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/initializable.hpp"
#include "engine/platform/random.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/child_scopes.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/views/i_view_pool.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/particles/i_particle_attractor_service.hpp"
#include "game/gameplay/particles/i_particle_target_service.hpp"
#include "game/gameplay/particles/particle_attractor_item_view.hpp"
#include "game/gameplay/particles/target_particles_config.hpp"

namespace particles {

class ParticleAttractorService final : public IParticleAttractorService, public engine::di::IInitializable {
public:
    static constexpr uint32_t KMaxParticleAmount = 50;
    static constexpr double KIntervalBetweenParticles = 1.0 / 60.0;
    // Where a target lies in the world; the node's own world position by default.
    using TargetPosition = std::function<engine::gfx::Vec3(const engine::scene::Node&)>;

    ParticleAttractorService(views::IViewPool<ParticleAttractorItemView>& viewPool,
                             const configs::ElementsConfig& elementsConfig,
                             const TargetParticlesConfig& targetParticlesConfig,
                             IParticleTargetService& particleTargetService, resources::IResourcesService& resourcesService,
                             engine::tween::TweenManager& tweens, engine::assets::ArtKit& artKit,
                             engine::platform::Random& random, lifetime::IDisposer& disposer,
                             TargetPosition targetPosition = {});
    ParticleAttractorService(const ParticleAttractorService&) = delete;
    ParticleAttractorService& operator=(const ParticleAttractorService&) = delete;

    // Particles run by the hundred: room for them up front.
    void Initialize() override;

    void SpawnCoinParticles(engine::gfx::Vec3 initialPosition, uint32_t amount) override;
    void SpawnProgressTargetParticles(engine::gfx::Vec3 initialPosition, int elementValue, int amount,
                                      std::function<void(int)> onParticleReachedTarget) override;

    // The coins each particle carries: one per coin up to 50 coins; above that
    // amount div 50 each, the last one carrying what is left.
    static std::vector<uint32_t> SplitCoins(uint32_t amount);

private:
    void CreateParticle(engine::gfx::Vec3 initialPosition, engine::gfx::Vec3 finalPosition,
                        const engine::gfx::Sprite& sprite, float scale, double delay, bool isIndependentUpdate,
                        std::function<void()> onParticleReachedTarget);
    engine::gfx::Sprite SpriteOf(const std::string& id);

    views::IViewPool<ParticleAttractorItemView>& _viewPool;
    const configs::ElementsConfig& _elementsConfig;
    const TargetParticlesConfig& _targetParticlesConfig;
    IParticleTargetService& _particleTargetService;
    resources::IResourcesService& _resourcesService;
    engine::tween::TweenManager& _tweens;
    engine::assets::ArtKit& _artKit;
    engine::platform::Random& _random;
    lifetime::ChildScopes _particleScopes;
    TargetPosition _targetPosition;
};

}  // namespace particles
