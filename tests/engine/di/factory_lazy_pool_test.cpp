/*
 * Covers three ways of getting objects later than construction: factories taking run-time
 * arguments, lazy references and memory pools. Each is bound in a root context and then used
 * through a handle, in two tests by way of a child context. The small classes below record what
 * was passed to them, and counters or a log show when something was really made. Creation is
 * expected only when Create, Get or Spawn needs an object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/di.hpp"

using engine::di::Context;
using engine::di::Lazy;
using engine::di::ResolveError;

namespace {

struct Config {
    int bonus = 0;
};

class ElementModel final {
public:
    using Factory = engine::di::Factory<ElementModel, int, const std::string&>;
    // In the initialisers the names mean the parameters, so the member level becomes the argument
    // plus the bonus. Level and cell come from the caller, the bonus from the context.
    ElementModel(int level, std::string cell, int bonus) : level(level + bonus), cell(std::move(cell)) {}
    int level;
    std::string cell;
};

class EffectView final {
public:
    using Pool = engine::di::MemoryPool<EffectView, int>;
    explicit EffectView(int serial) : serial(serial) {}
    int serial;
    int position = -1;
    bool shown = false;
};

class IShop {
public:
    virtual ~IShop() = default;
};
class Shop;

class Popups final {
public:
    // Holding a Lazy instead of the shop itself breaks the construction cycle, since Shop needs a
    // finished Popups in its constructor.
    explicit Popups(Lazy<IShop> shop) : shop(std::move(shop)) {}
    Lazy<IShop> shop;
};

class Shop final : public IShop {
public:
    explicit Shop(std::shared_ptr<Popups> popups) : popups(std::move(popups)) {}
    std::shared_ptr<Popups> popups;
};

}  // namespace

TEST(ContextFactory, CreatesWithRunTimeArgumentsAndInjectedDependencies) {
    auto app = Context::CreateRoot();
    app->BindInstance(std::make_shared<Config>(Config{100})).AsSelf();
    // The maker gets the context followed by the arguments given to Create, so the Config is
    // looked up while the object is made: 3 + 100 = 103.
    app->BindFactory<ElementModel::Factory>([](Context& c, int level, const std::string& cell) {
        return std::make_shared<ElementModel>(level, cell, c.Resolve<Config>()->bonus);
    });
    auto scene = app->CreateChild();
    auto factory = scene->Resolve<ElementModel::Factory>();

    auto first = factory->Create(3, "b2");
    auto second = factory->Create(4, "c1");
    EXPECT_EQ(first->level, 103);
    EXPECT_EQ(first->cell, "b2");
    EXPECT_EQ(second->level, 104);
    EXPECT_NE(first, second);

    // The factory handle outlives the context here, but it cannot create once the context has
    // ended.
    app->End();
    EXPECT_THROW(factory->Create(1, "a1"), ResolveError);
}

TEST(ContextLazy, ResolvesOnFirstGetAndLetsTwoObjectsReachEachOther) {
    auto context = Context::CreateRoot();
    int shopsMade = 0;
    // Wrapping the context in a Lazy resolves nothing yet, which is why no shop exists after
    // Popups has been made.
    context->Bind<Popups>([](Context& c) { return std::make_shared<Popups>(Lazy<IShop>(c)); }).AsSelf();
    context
        ->Bind<Shop>([&shopsMade](Context& c) {
            ++shopsMade;
            return std::make_shared<Shop>(c.Resolve<Popups>());
        })
        .As<IShop>();

    auto popups = context->Resolve<Popups>();
    EXPECT_EQ(shopsMade, 0);
    auto shop = popups->shop.Get();
    EXPECT_EQ(shopsMade, 1);
    EXPECT_EQ(popups->shop.Get(), shop);
    // Shop is bound only as IShop, so the test casts down to see which Popups it was given. It
    // must be the single one already resolved.
    EXPECT_EQ(std::static_pointer_cast<Shop>(shop)->popups, popups);
    std::static_pointer_cast<Shop>(shop)->popups.reset();  // the pair would keep each other alive

    // Constructing a Lazy for an unbound type succeeds; the error comes from Get.
    Lazy<Config> missing(*context);
    EXPECT_THROW(missing.Get(), ResolveError);
}

TEST(ContextPool, ReusesDespawnedObjectsAndIsFoundByItsGroup) {
    auto app = Context::CreateRoot();
    int made = 0;
    std::vector<std::string> log;
    // After the group name come the maker, the spawn hook and the despawn hook. The hooks run on
    // every spawn or despawn, the maker only when no idle object is available.
    app->BindPool<EffectView::Pool>(
        "WaveExplosion", [&made](Context&) { return std::make_shared<EffectView>(++made); },
        [&log](EffectView& view, int position) {
            view.position = position;
            view.shown = true;
            log.push_back("spawn " + std::to_string(view.serial) + " at " + std::to_string(position));
        },
        [&log](EffectView& view) {
            view.shown = false;
            log.push_back("despawn " + std::to_string(view.serial));
        });
    auto scene = app->CreateChild();
    auto pool = scene->Resolve<EffectView::Pool>();
    EXPECT_EQ(scene->FindPool("WaveExplosion"), pool);
    // An unknown group gives null, unlike Resolve, which throws for a missing binding.
    EXPECT_EQ(scene->FindPool("Elements"), nullptr);

    auto first = pool->Spawn(10);
    auto second = pool->Spawn(20);
    pool->Despawn(first);
    EXPECT_FALSE(first->shown);
    // The despawned object is handed out again with the new position, so three spawns need only
    // two objects.
    auto reused = pool->Spawn(30);
    EXPECT_EQ(reused, first);
    EXPECT_EQ(reused->position, 30);
    EXPECT_TRUE(reused->shown);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool->ActiveCount(), 2u);
    EXPECT_EQ(pool->InactiveCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"spawn 1 at 10", "spawn 2 at 20", "despawn 1", "spawn 1 at 30"}));

    pool->Despawn(second);
    // Returning an object twice, or one the pool never made, throws and leaves the inactive count
    // at 1. Accepting either could hand one object to two users.
    EXPECT_THROW(pool->Despawn(second), std::logic_error);
    EXPECT_THROW(pool->Despawn(std::make_shared<EffectView>(99)), std::logic_error);
    EXPECT_EQ(pool->InactiveCount(), 1u);
    EXPECT_THROW(app->BindPool<EffectView::Pool>("WaveExplosion", [](Context&) { return std::make_shared<EffectView>(0); }),
                 std::logic_error);
}
