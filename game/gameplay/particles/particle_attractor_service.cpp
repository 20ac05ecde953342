/*
 * Turns a reward into a stream of flying sprites and pays the amount out piece by piece as they
 * land. Both spawn methods find a target, settle its position and the sprite once, and give
 * CreateParticle one landing action per particle; with no target they pay everything out
 * immediately. CreateParticle ties a pooled view, a tween sequence and that action to a child
 * scope, and landing runs the action and then ends the scope.
 */
#include "game/gameplay/particles/particle_attractor_service.hpp"

#include <algorithm>
#include <memory>

namespace particles {

using engine::gfx::Vec3;

namespace {

// A particle takes two tweens, the path and the shrink, and one sequence that joins them.
constexpr size_t KTweenCapacity = 200 + 150;  // tweens and sequences
// A fraction of the flight's duration, not seconds: a 0.6 s flight gives 0.45 s.
constexpr double KScaleDownAt = 0.75;
// An absolute scale, not a factor: element pictures go from 1 to 0.5, while coins already start at
// 0.5 and keep their size.
constexpr float KScaleDownTo = 0.5f;
constexpr float KCoinScale = 0.5f;

}  // namespace

ParticleAttractorService::ParticleAttractorService(
    views::IViewPool<ParticleAttractorItemView>& viewPool, const configs::ElementsConfig& elementsConfig,
    const TargetParticlesConfig& targetParticlesConfig, IParticleTargetService& particleTargetService,
    resources::IResourcesService& resourcesService, engine::tween::TweenManager& tweens, engine::assets::ArtKit& artKit,
    engine::platform::Random& random, lifetime::IDisposer& disposer, TargetPosition targetPosition)
    : _viewPool(viewPool), _elementsConfig(elementsConfig), _targetParticlesConfig(targetParticlesConfig),
      _particleTargetService(particleTargetService), _resourcesService(resourcesService), _tweens(tweens),
      _artKit(artKit), _random(random), _particleScopes(disposer), _targetPosition(std::move(targetPosition)) {
    // Tests the member, because the parameter has been moved from. Calling an empty std::function
    // throws, so the fallback must be in place before the first spawn.
    if (!_targetPosition) {
        _targetPosition = [](const engine::scene::Node& node) { return node.GetTransform().Position(); };
    }
}

void ParticleAttractorService::Initialize() { _tweens.Reserve(KTweenCapacity); }

// The shares add up to `amount` exactly, so the landings together release all of it. 30 coins give
// thirty shares of 1; 125 coins give a share of 125 / 50 = 2, hence sixty-two shares of 2 and a
// last one of 1.
std::vector<uint32_t> ParticleAttractorService::SplitCoins(uint32_t amount) {
    std::vector<uint32_t> shares;
    const uint32_t count = std::min(amount, KMaxParticleAmount);
    // Also guards the division below. Past this point count is at most amount, so the share is at
    // least 1 and the loop ends.
    if (count == 0) return shares;
    const uint32_t share = amount / count;
    for (uint32_t remaining = amount; remaining > 0;) {
        // Taking the smaller value keeps the unsigned remainder from wrapping below zero.
        const uint32_t release = std::min(share, remaining);
        shares.push_back(release);
        remaining -= release;
    }
    return shares;
}

void ParticleAttractorService::SpawnCoinParticles(Vec3 initialPosition, uint32_t amount) {
    // The landing actions keep this reference, so the buffered coins must outlive the flights.
    auto& bufferedCoins = _resourcesService.BufferedCoins();
    auto* target = _particleTargetService.GetTarget(ParticleTargetType::Coin);
    if (!target) {
        bufferedCoins.Debuffer(amount);
        return;
    }
    // Read once per spawn: a target that moves later is not followed.
    const Vec3 finalPosition = _targetPosition(*target);
    const auto sprite = SpriteOf(_targetParticlesConfig.CoinSprite());
    const auto shares = SplitCoins(amount);
    for (size_t i = 0; i < shares.size(); ++i) {
        CreateParticle(initialPosition, finalPosition, sprite, KCoinScale,
                       static_cast<double>(i) * KIntervalBetweenParticles, true,
                       [&bufferedCoins, share = shares[i]] { bufferedCoins.Debuffer(share); });
    }
}

void ParticleAttractorService::SpawnProgressTargetParticles(Vec3 initialPosition, int elementValue, int amount,
                                                            std::function<void(int)> onParticleReachedTarget) {
    if (amount <= 0) return;
    auto* target = _particleTargetService.GetTarget(ParticleTargetType::ProgressTarget);
    if (!target) {
        // A single call with the whole amount, made before this method returns, so callers must
        // accept values other than 1.
        if (onParticleReachedTarget) onParticleReachedTarget(amount);
        return;
    }
    const Vec3 finalPosition = _targetPosition(*target);
    const auto sprite = SpriteOf(_elementsConfig.GetElementSprite(elementValue).Id());
    // One particle per unit, each delayed 1/60 s more than the one before: the fourth has a delay
    // of 3/60 = 0.05 s.
    for (int i = 0; i < amount; ++i) {
        CreateParticle(initialPosition, finalPosition, sprite, 1.0f, i * KIntervalBetweenParticles, false,
                       [onParticleReachedTarget] {
                           if (onParticleReachedTarget) onParticleReachedTarget(1);
                       });
    }
}

void ParticleAttractorService::CreateParticle(Vec3 initialPosition, Vec3 finalPosition,
                                              const engine::gfx::Sprite& sprite, float scale, double delay,
                                              bool isIndependentUpdate, std::function<void()> onParticleReachedTarget) {
    // The particle's own scope: it holds the view and the flight, and leaves the
    // context's scope when the particle lands.
    auto scope = _particleScopes.Open();
    auto view = _viewPool.Spawn(*scope);
    // The pool hands views out active, so the picture is hidden here and shown by the sequence's
    // start callback.
    view->SetVisible(false);
    view->SetSprite(sprite);
    view->SetPosition(initialPosition);
    // Must come after Spawn, since the pool resets the scale to 1 when it hands a view out.
    view->Transform().SetLocalScale({scale, scale, scale});

    const float xDelta = _targetParticlesConfig.GetRandomXDelta(_random);
    const double duration = _targetParticlesConfig.GetRandomTime(_random);
    // The path swings sideways from the start's x and bends a third of the way along y and z: from
    // (0, 0) to (4, 6) with xDelta 1 it goes through (1, 2).
    const Vec3 bend{initialPosition.x + xDelta, initialPosition.y + (finalPosition.y - initialPosition.y) / 3,
                    initialPosition.z + (finalPosition.z - initialPosition.z) / 3};

    // Held weakly, so the tween callbacks do not keep the view alive and do nothing once it is
    // destroyed.
    std::weak_ptr<ParticleAttractorItemView> weakView = view;
    auto alive = [weakView]() -> ParticleAttractorItemView* {
        auto locked = weakView.lock();
        return locked && !locked->IsDestroyed() ? locked.get() : nullptr;
    };
    // The sprite keeps its starting depth; only x and y of the path are applied.
    const float lockedZ = initialPosition.z;
    auto flight = _tweens.Path(
        [alive] { return alive() ? alive()->Position() : Vec3{}; },
        [alive, lockedZ](Vec3 position) {
            if (auto* particle = alive()) particle->SetPosition({position.x, position.y, lockedZ});
        },
        std::vector<Vec3>{bend, finalPosition}, duration);
    flight.SetEase(_targetParticlesConfig.MoveUpEase());
    auto shrink = _tweens.To(
        [alive] { return alive() ? alive()->Transform().LocalScale() : Vec3{}; },
        [alive](Vec3 value) {
            if (auto* particle = alive()) particle->Transform().SetLocalScale(value);
        },
        Vec3{KScaleDownTo, KScaleDownTo, KScaleDownTo}, duration / 5);
    shrink.SetEase(_targetParticlesConfig.ScaleDownEase());

    // Whatever ends the flight, the share is released once and the scope ends,
    // which sends the view back.
    auto release = std::make_shared<std::function<void()>>(std::move(onParticleReachedTarget));
    // Runs on completion and on kill, and can run again from within itself, because disposing the
    // scope kills the sequence. The exchange empties the action before calling it, so a repeated
    // run releases nothing more. The action sits behind a shared_ptr so that both copies of this
    // lambda see the same emptied slot.
    auto land = [release, scope] {
        if (auto action = std::exchange(*release, nullptr)) action();
        scope->Dispose();
    };
    auto sequence = _tweens.CreateSequence()
                        .SetUnscaled(isIndependentUpdate)
                        .OnStart([alive] {
                            if (auto* particle = alive()) particle->SetVisible(true);
                        })
                        .AppendInterval(delay)
                        .Append(flight)
                        .Insert(KScaleDownAt * duration, shrink)
                        .OnComplete(land)
                        .OnKill(land);
    // A context that ends while the particle flies lands it at once.
    scope->Add(engine::rx::MakeDisposable([sequence] { sequence.Kill(); }));
}

// An unknown id gives a default sprite rather than an error, so the particle still flies and
// releases its share.
engine::gfx::Sprite ParticleAttractorService::SpriteOf(const std::string& id) {
    auto sprite = _artKit.Sprite(id);
    return sprite ? *sprite : engine::gfx::Sprite{};
}

}  // namespace particles
