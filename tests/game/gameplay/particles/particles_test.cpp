/*
 * Follows coins and progress particles from spawn to landing, along with the target registry, the
 * camera mapping and the installer they rely on. A spawn takes views from the pool and flies them
 * to the oldest active target. Each landing releases its share of the held-back amount and returns
 * its view. Coins fly on unscaled time and progress particles on game time, so Frame passes both
 * to the tween manager. Scopes decide how long targets, cameras and flights last, and several
 * tests end one early to check that nothing stays held back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/di/context.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/particles/particle_attractor_service.hpp"
#include "game/gameplay/particles/particle_camera.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"
#include "game/gameplay/particles/particles_installer.hpp"
#include "game/gameplay/particles/scoped_registry.hpp"

namespace {

using engine::gfx::Vec3;
using particles::ParticleAttractorService;
using particles::ParticleTargetType;

// Hands out fresh views and counts what is out; as the real pool does, the end of
// the scope a view was spawned with sends it back (a scope may outlive the pool).
class TestPool final : public views::IViewPool<particles::ParticleAttractorItemView> {
public:
    using View = particles::ParticleAttractorItemView;
    // A view counts as spawned while it is a key in the map, so despawning one twice is harmless.
    bool IsSpawned(const std::shared_ptr<View>& view) const override { return _out->contains(view.get()); }
    void DespawnIfSpawned(const std::shared_ptr<View>& view) override { _out->erase(view.get()); }
    // The map entry owns the view's node, so erasing the entry drops the pool's hold on it.
    std::shared_ptr<View> Spawn(lifetime::IDisposer& disposer) override {
        auto node = View::Create();
        node->SetActive(true);
        auto view = engine::scene::SharedOf(*node->GetComponent<View>());
        (*_out)[view.get()] = node;
        // The callback keeps only a weak pointer to the map and the view's address as a key. If
        // the pool is gone, the lock fails and nothing happens; if the view was already despawned,
        // erasing its key does nothing.
        lifetime::OnDisposal(disposer, [out = std::weak_ptr<Spawned>(_out), key = view.get()] {
            if (auto live = out.lock()) live->erase(key);
        });
        return view;
    }
    size_t Out() const { return _out->size(); }
    // Returns shared owners, so a test can still read a particle's node after it has left the
    // pool.
    std::vector<std::shared_ptr<engine::scene::Node>> Views() const {
        std::vector<std::shared_ptr<engine::scene::Node>> nodes;
        for (const auto& [view, node] : *_out) nodes.push_back(node);
        return nodes;
    }

private:
    using Spawned = std::map<const View*, std::shared_ptr<engine::scene::Node>>;
    // Held by a shared_ptr only so that the disposal callbacks can tell whether the pool still
    // exists.
    std::shared_ptr<Spawned> _out = std::make_shared<Spawned>();
};

TEST(SplitCoinsTest, SharesFollowTheAmount) {
    struct Case {
        uint32_t amount;
        size_t ofShare;
        uint32_t share;
        size_t ofOne;
    };
    // The shares must add up to the amount. Up to 99 each coin is its own share; from 100 on they
    // are worth 2, so 100 gives 50 shares. An odd amount adds a single 1: 149 is 74 * 2 + 1, or 75
    // shares. Zero gives an empty list.
    for (const Case& c : {Case{7, 7, 1, 0}, Case{50, 50, 1, 0}, Case{51, 51, 1, 0}, Case{99, 99, 1, 0},
                          Case{100, 50, 2, 0}, Case{149, 74, 2, 1}, Case{0, 0, 1, 0}}) {
        SCOPED_TRACE(c.amount);
        const auto shares = ParticleAttractorService::SplitCoins(c.amount);
        ASSERT_EQ(shares.size(), c.ofShare + c.ofOne);
        EXPECT_EQ(std::count(shares.begin(), shares.end(), c.share), static_cast<std::ptrdiff_t>(c.ofShare));
        // The single coin left over must be the last share. With an empty list back() would be
        // undefined, but a nonzero `ofOne` rules that out.
        if (c.ofOne) {
            EXPECT_EQ(shares.back(), 1u);
        }
    }
}

class ParticleAttractorTest : public testing::Test {
protected:
    // The service is initialized before a test can spawn anything. The two targets stand at
    // different places, so a landing position tells them apart.
    ParticleAttractorTest() {
        _service.Initialize();
        _coinTarget->GetTransform().SetPosition({0, 8, 0});
        _badge->GetTransform().SetPosition({-3, 7, 0});
    }

    // One frame of 1/60 s; the game's clock stands still while paused.
    void Frame(bool paused = false) {
        // The tween manager takes game time first and unscaled time second. A paused frame passes
        // 0 for the first only, while the scheduler runs either way.
        const double delta = 1.0 / 60;
        _tweens.Update(paused ? 0 : delta, delta);
        _time.BeginFrame(delta);
        _scheduler.RunUpdate();
    }
    void Frames(int count, bool paused = false) {
        for (int i = 0; i < count; ++i) Frame(paused);
    }

    savegame::ResourcesSavegame _record;
    lifetime::Disposer _disposer;
    engine::loop::GameTime _time;
    engine::loop::FrameScheduler _scheduler{_time};
    resources::ResourcesService _resources{_record, _disposer, _scheduler};
    configs::ElementsConfig _elements{{}, {}, {}, {configs::ElementTierSettings()}};
    particles::TargetParticlesConfig _config;
    particles::ParticleTargetService _targets;
    TestPool _pool;
    engine::tween::TweenManager _tweens;
    engine::assets::ArtKit _art;
    engine::platform::Random _random{7};
    // Built from the members above, so it must stay declared after them.
    ParticleAttractorService _service{_pool,   _elements, _config, _targets, _resources, _tweens,
                                      _art,    _random,   _disposer};
    std::shared_ptr<engine::scene::Node> _coinTarget = engine::scene::Node::Create("coins");
    std::shared_ptr<engine::scene::Node> _badge = engine::scene::Node::Create("badge");
};

TEST_F(ParticleAttractorTest, CoinsLandOneByOneOnUnscaledTimeAndReleaseTheDisplayedBalance) {
    _targets.RegisterTarget(ParticleTargetType::Coin, *_coinTarget, _disposer);
    std::vector<uint32_t> shownAtRelease;
    _resources.BufferedCoins().OnDebuff().Subscribe([&](uint32_t shown) { shownAtRelease.push_back(shown); });
    // The amount held back here and the amount spawned below must match, or the buffer would not
    // come down to exactly zero.
    _resources.AddCoins(7, true);
    _service.SpawnCoinParticles({0, 0, 0}, 7);
    EXPECT_EQ(_pool.Out(), 7u);

    Frames(25, true);  // 0.42 s: shorter than any flight
    EXPECT_EQ(_resources.BufferedCoins().BufferedAmount(), 7u);
    Frames(35, true);  // 1 s in all: every flight (0.7 s at most, the last leaving 0.1 s late) has landed
    EXPECT_EQ(_resources.BufferedCoins().BufferedAmount(), 0u);
    // Seven coins fly as seven shares of 1, so the balance is released seven times and not in one
    // lump.
    EXPECT_EQ(shownAtRelease.size(), 7u);
    EXPECT_EQ(_resources.BufferedCoins().Value(), 7u);
    EXPECT_EQ(_pool.Out(), 0u) << "every view went back to the pool";
}

TEST_F(ParticleAttractorTest, LargeAmountsFlyAsSharedParticles) {
    _targets.RegisterTarget(ParticleTargetType::Coin, *_coinTarget, _disposer);
    _resources.AddCoins(149, true);
    _service.SpawnCoinParticles({0, 0, 0}, 149);
    // 74 particles worth 2 coins and one worth 1 carry the 149.
    EXPECT_EQ(_pool.Out(), 75u);
    Frames(120);
    EXPECT_EQ(_resources.BufferedCoins().BufferedAmount(), 0u);
}

TEST_F(ParticleAttractorTest, TargetParticlesWaitWhileTheGameIsPaused) {
    _targets.RegisterTarget(ParticleTargetType::ProgressTarget, *_badge, _disposer);
    std::vector<int> arrivals;
    _service.SpawnProgressTargetParticles({1, 1, 0}, 2, 3, [&](int n) { arrivals.push_back(n); });
    EXPECT_EQ(_pool.Out(), 3u);

    // Two seconds pass, far longer than a flight, but game time stands still and so do the
    // particles.
    Frames(120, true);
    EXPECT_TRUE(arrivals.empty());
    // One second of game time lands the three. Each arrival reports 1, so the callback's total
    // equals the count that was spawned.
    Frames(60);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(_pool.Out(), 0u);
}

TEST_F(ParticleAttractorTest, EachParticleLeavesTheScopeAsItLandsAndTheScopesEndLandsTheRest) {
    // The targets go into a scope of their own, so the registrations survive when `_disposer` ends
    // below and don't mix with the flights' entries.
    lifetime::Disposer hud;
    _targets.RegisterTarget(ParticleTargetType::Coin, *_coinTarget, hud);
    _targets.RegisterTarget(ParticleTargetType::ProgressTarget, *_badge, hud);
    // The number of entries with nothing in flight. Each flight adds to this scope and must take
    // its entry out on landing; otherwise the scope would grow for as long as the game context
    // lives.
    const size_t entries = _disposer.Count();
    int arrivals = 0;
    for (int round = 0; round < 3; ++round) {
        _resources.AddCoins(100, true);
        _service.SpawnCoinParticles({0, 0, 0}, 100);
        _service.SpawnProgressTargetParticles({1, 1, 0}, 2, 3, [&](int n) { arrivals += n; });
        Frames(120);
        EXPECT_EQ(_disposer.Count(), entries) << "round " << round;
    }
    // Three rounds of three particles, each reporting 1.
    EXPECT_EQ(arrivals, 9);
    EXPECT_EQ(_resources.BufferedCoins().BufferedAmount(), 0u);

    _resources.AddCoins(7, true);
    _service.SpawnCoinParticles({0, 0, 0}, 7);
    // A sixth of a second, shorter than any flight, so the seven coins are still in the air when
    // the scope ends.
    Frames(10);
    _disposer.Dispose();  // the game context ends while they fly
    EXPECT_EQ(_resources.BufferedCoins().BufferedAmount(), 0u) << "their shares are released";
    EXPECT_EQ(_pool.Out(), 0u);
}

TEST_F(ParticleAttractorTest, ParticlesEndAtTheFirstActiveTarget) {
    // Registered before the visible counter, so it would win by age alone. The lookup has to pass
    // over it because it is inactive.
    auto inactive = engine::scene::Node::Create("hidden counter");
    inactive->SetActive(false);
    _targets.RegisterTarget(ParticleTargetType::Coin, *inactive, _disposer);
    _targets.RegisterTarget(ParticleTargetType::Coin, *_coinTarget, _disposer);
    EXPECT_EQ(_targets.GetTarget(ParticleTargetType::Coin), _coinTarget.get());

    _resources.AddCoins(1, true);
    _service.SpawnCoinParticles({0, 0, 0}, 1);
    // Taken while the coin is in flight. This shared pointer keeps the node alive after landing,
    // so its final position can be read.
    auto particle = _pool.Views().front();
    // 0.85 s, a little more than the longest flight and the latest start together.
    Frames(51);
    EXPECT_EQ(_resources.BufferedCoins().BufferedAmount(), 0u);
    EXPECT_FLOAT_EQ(particle->GetTransform().Position().y, 8.0f);
    EXPECT_FLOAT_EQ(particle->GetTransform().Position().x, 0.0f);
}

TEST_F(ParticleAttractorTest, WithoutAnActiveTargetTheHeldBackAmountIsReleasedAtOnce) {
    engine::platform::LogCapture log;
    _resources.AddCoins(30, true);
    // With no target there is nothing to fly to. The 30 coins must still be released, or the
    // displayed balance would stay behind the real one.
    _service.SpawnCoinParticles({0, 0, 0}, 30);
    EXPECT_EQ(_resources.BufferedCoins().BufferedAmount(), 0u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Target of type Coin doesn't exist");

    lifetime::Disposer hudScope;
    _targets.RegisterTarget(ParticleTargetType::ProgressTarget, *_badge, hudScope);
    // Ending the scope removes the badge from the targets although its node still exists and is
    // active.
    hudScope.Dispose();  // the scene that registered the badge has ended
    std::vector<int> released;
    _service.SpawnProgressTargetParticles({0, 0, 0}, 1, 4, [&](int n) { released.push_back(n); });
    // The whole amount arrives in one call with 4, not in four calls with 1, and no view is taken
    // from the pool.
    EXPECT_EQ(released, std::vector<int>{4});
    EXPECT_EQ(_pool.Out(), 0u);

    // A count of 0 must not call back at all, so the list keeps its single entry from before.
    _service.SpawnProgressTargetParticles({0, 0, 0}, 1, 0, [&](int n) { released.push_back(n); });
    EXPECT_EQ(released.size(), 1u) << "nothing to release for nothing collected";
}

TEST(ParticleCameraTest, AHudCounterLiesWhereTheLatestLiveCameraSeesIt) {
    particles::ParticleCamera registry;
    auto hud = views::CreateCanvasRoot("hud", 0);
    auto& counter = views::AddRect(*hud, "counter", {270, 480}, {100, 100}).GetNode();
    auto world = engine::scene::Node::Create("world target");
    world->GetTransform().SetPosition({1, 2, 0});
    // A node in the world needs no camera: its own position is the answer even while none is
    // registered.
    EXPECT_EQ(registry.WorldPositionOf(*world), (Vec3{1, 2, 0}));

    auto makeCamera = [](Vec3 at) {
        auto node = engine::scene::Node::Create("camera");
        node->GetTransform().SetPosition(at);
        node->AddComponent<engine::scene::Camera>().orthographicSize = 9.6f;
        return node;
    };
    auto gameCamera = makeCamera({0, 0, -10});
    lifetime::Disposer gameScene;
    registry.Register(*gameCamera->GetComponent<engine::scene::Camera>(), gameScene);
    // With this camera 100 canvas units span one world unit, so the counter at (270, 480) is seen
    // at (2.7, 4.8).
    const Vec3 seen = registry.WorldPositionOf(counter);
    EXPECT_NEAR(seen.x, 2.7f, 1e-4f);
    EXPECT_NEAR(seen.y, 4.8f, 1e-4f);
    EXPECT_EQ(registry.WorldPositionOf(*world), (Vec3{1, 2, 0})) << "world targets stay where they are";

    auto mapCamera = makeCamera({100, 0, -10});
    lifetime::Disposer mapScene;
    registry.Register(*mapCamera->GetComponent<engine::scene::Camera>(), mapScene);
    // The newest camera wins. It stands 100 units to the right, so the same counter is now seen at
    // 100 + 2.7.
    EXPECT_NEAR(registry.WorldPositionOf(counter).x, 102.7f, 1e-3f);
    mapScene.Dispose();
    EXPECT_NEAR(registry.WorldPositionOf(counter).x, 2.7f, 1e-4f) << "back to the camera still registered";
}

TEST(ScopedRegistryTest, EntriesLeaveWithTheirScopeOrWhenDestroyedAndScopesMayOutliveTheRegistry) {
    auto first = engine::scene::Node::Create("first");
    auto second = engine::scene::Node::Create("second");
    auto third = engine::scene::Node::Create("third");
    const auto any = [](const engine::scene::Node&) { return true; };
    // Declared outside the block, so it outlives the registry and still holds the entry made for
    // `third`.
    lifetime::Disposer laterScope;
    {
        particles::ScopedRegistry<engine::scene::Node> registry;
        lifetime::Disposer scope;
        registry.Add(*first, scope);
        registry.Add(*second, scope);
        registry.Add(*third, laterScope);
        EXPECT_EQ(registry.FindOldest(any), first.get());
        EXPECT_EQ(registry.FindNewest(any), third.get());
        EXPECT_EQ(registry.FindOldest([](const engine::scene::Node& node) { return node.Name() == "second"; }),
                  second.get());

        // Its scope is still open, so only the node's own end can take it out of the lookup.
        first->Destroy();
        EXPECT_EQ(registry.FindOldest(any), second.get()) << "a destroyed node is never handed out";
        // An explicit removal while `laterScope` is still open, which leaves `second` as both
        // oldest and newest.
        registry.Remove(*third);
        EXPECT_EQ(registry.FindNewest(any), second.get());
        // Removes the last live entry. `first` belongs to this scope too but is already destroyed.
        // An empty registry answers with null.
        scope.Dispose();
        EXPECT_EQ(registry.FindNewest(any), nullptr);
    }
    laterScope.Dispose();  // the registry is gone: nothing left to remove, no harm
}

// The game context's particles as the installer binds them: pooled views under
// "Particle Attractor", and a coin flying to a HUD counter lands where the game
// camera sees that counter.
TEST(ParticlesInstallerTest, CoinsFlyFromThePoolToTheCounterSeenThroughTheCamera) {
    auto persistentRoot = engine::scene::Node::Create("Persistent");
    savegame::ResourcesSavegame record;
    lifetime::Disposer scope;
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    auto tweens = std::make_shared<engine::tween::TweenManager>();
    auto context = engine::di::Context::CreateRoot();
    // The context gets the address of the local scope without owning it, so `scope` is not deleted
    // with the context.
    context->BindInstance(std::shared_ptr<lifetime::IDisposer>(std::shared_ptr<void>(), &scope)).As<lifetime::IDisposer>();
    context->BindInstance(std::make_shared<resources::ResourcesService>(record, scope, scheduler))
        .As<resources::IResourcesService>();
    context->BindInstance(std::make_shared<configs::ElementsConfig>(configs::ElementsConfig{{}, {}, {}, {}})).AsSelf();
    context->BindInstance(tweens).AsSelf();
    context->BindInstance(std::make_shared<engine::assets::ArtKit>()).AsSelf();
    context->BindInstance(std::make_shared<engine::platform::Random>(3)).AsSelf();
    context->Install(particles::ParticlesInstaller(persistentRoot));
    context->Start();

    auto cameraNode = engine::scene::Node::Create("camera");
    cameraNode->GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraNode->AddComponent<engine::scene::Camera>();
    camera.orthographicSize = 9.6f;
    // The counter sits on a canvas, so a camera has to be registered before the coin flies for its
    // place in the world to be known.
    context->Resolve<particles::ParticleCamera>()->Register(camera, scope);
    auto hud = views::CreateCanvasRoot("hud", 0);
    auto& counter = views::AddRect(*hud, "counter", {-270, 480}, {100, 100}).GetNode();
    context->Resolve<particles::IParticleTargetService>()->RegisterTarget(ParticleTargetType::Coin, counter, scope);

    auto resources = context->Resolve<resources::IResourcesService>();
    // Held back first and then spawned, in the same order as above, so the landing has a coin to
    // release.
    resources->AddCoins(1, true);
    context->Resolve<particles::IParticleAttractorService>()->SpawnCoinParticles({0, -5, 0}, 1);
    auto* parent = persistentRoot->Find(particles::ParticlesInstaller::KParentName);
    ASSERT_NE(parent, nullptr);
    engine::scene::Node* flying = nullptr;
    // Views waiting in the pool may hang under the same parent. They are inactive, so the active
    // child is the coin in flight.
    for (const auto& child : parent->Children())
        if (child->ActiveSelf()) flying = child.get();
    ASSERT_NE(flying, nullptr);
    for (int i = 0; i < 50; ++i) tweens->Update(0, 1.0 / 60);  // 0.83 s of unscaled time: landed
    // The counter at (-270, 480) is seen at (-2.7, 4.8). The node can still be read after landing
    // because the pool deactivates it instead of destroying it.
    EXPECT_NEAR(flying->GetTransform().Position().x, -2.7f, 1e-3f);
    EXPECT_NEAR(flying->GetTransform().Position().y, 4.8f, 1e-3f);
    EXPECT_FALSE(flying->ActiveSelf()) << "back in the pool";
    EXPECT_EQ(resources->BufferedCoins().BufferedAmount(), 0u);
    context->End();
}

}  // namespace
