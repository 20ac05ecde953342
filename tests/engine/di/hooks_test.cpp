/*
 * Checks when a context makes its objects and in which order it calls their hooks. Objects append
 * to a shared log as they are made, initialised, ticked and disposed, and each test compares that
 * log with the full expected sequence. Start makes the hooked singles and then initialises them,
 * Tick goes from parent to children, and End disposes in reverse. Two tests end a context from
 * inside one of its own hooks, where the loop over its objects must stop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/di.hpp"

using engine::di::Context;
using Log = std::vector<std::string>;

namespace {

// Records its making and every hook it receives.
class Hooked final : public engine::di::IInitializable, public engine::di::ITickable, public engine::rx::IDisposable {
public:
    // Keeps a reference to the log, and disposal writes to it, so the log must outlive the
    // context. The tests declare it first for that reason.
    Hooked(Log& log, std::string name) : _log(log), _name(std::move(name)) { _log.push_back("make " + _name); }
    void Initialize() override { _log.push_back("init " + _name); }
    void Tick() override { _log.push_back("tick " + _name); }
    void Dispose() override { _log.push_back("dispose " + _name); }

private:
    Log& _log;
    std::string _name;
};

// Implements no hook interface, so Start has no cause to make it and it appears only when
// resolved.
class Plain final {
public:
    Plain(Log& log, std::string name) { log.push_back("make " + name); }
};

void BindHooked(Context& context, Log& log, const std::string& name) {
    // The name is captured by copy because the maker runs after this function has returned. No
    // AsSelf follows, so these objects cannot be resolved by type, yet Start still makes them.
    context.Bind<Hooked>([&log, name](Context&) { return std::make_shared<Hooked>(log, name); });
}

class SceneInstaller final : public engine::di::Installer {
public:
    explicit SceneInstaller(Log& log) : _log(log) {}
    void InstallBindings(Context& context) override {
        BindHooked(context, _log, "A");
        // The capture refers to the test's log and not to this installer, which is a temporary and
        // is gone before the maker runs.
        context.Bind<Plain>([&log = _log](Context&) { return std::make_shared<Plain>(log, "P"); }).AsSelf();
        context.BindInstance(std::make_shared<Hooked>(_log, "I"));
        context.BindTransient<Hooked>([&log = _log](Context&) { return std::make_shared<Hooked>(log, "T"); }).AsSelf();
        BindHooked(context, _log, "B");
    }

private:
    Log& _log;
};

}  // namespace

TEST(ContextHooks, HookedObjectsAreMadeAtStartOthersOnFirstUseAndHooksRunInBindingOrder) {
    Log log;
    auto context = Context::CreateRoot();
    context->Install(SceneInstaller(log));
    // Only the instance exists so far, since it is constructed as an argument while the bindings
    // are installed.
    EXPECT_EQ(log, (Log{"make I"}));

    context->Start();
    EXPECT_EQ(log, (Log{"make I", "make A", "make B", "init A", "init I", "init B"}));

    log.clear();
    // The second Resolve returns the same single, so "make P" appears once.
    context->Resolve<Plain>();
    context->Resolve<Plain>();
    context->Tick();
    context->Resolve<Hooked>();  // a transient: made, never hooked
    EXPECT_EQ(log, (Log{"make P", "tick A", "tick I", "tick B", "make T"}));

    log.clear();
    context->End();
    // Ending twice disposes nothing again, and ticking an ended context does nothing.
    context->End();
    context->Tick();
    EXPECT_EQ(log, (Log{"dispose B", "dispose I", "dispose A"}));
}

TEST(ContextHooks, AnObjectMadeWhileInstallingIsInitialisedOnceAtStart) {
    Log log;
    auto context = Context::CreateRoot();
    context->Bind<Hooked>([&log](Context&) { return std::make_shared<Hooked>(log, "save"); }).AsSelf();
    // Start must notice that this object exists already: it makes only "later", then initialises
    // both in binding order.
    context->Resolve<Hooked>();
    BindHooked(*context, log, "later");
    context->Start();
    EXPECT_EQ(log, (Log{"make save", "make later", "init save", "init later"}));
}

TEST(ContextHooks, ChildrenTickAfterAndEndBeforeTheirParent) {
    Log log;
    auto app = Context::CreateRoot();
    BindHooked(*app, log, "app");
    app->Start();
    auto game = app->CreateChild();
    BindHooked(*game, log, "game");
    game->Start();
    auto welcome = game->CreateChild();
    BindHooked(*welcome, log, "welcome");
    welcome->Start();
    auto map = game->CreateChild();
    BindHooked(*map, log, "map");
    map->Start();
    auto loading = game->CreateChild();  // not started yet: neither ticked nor hooked
    BindHooked(*loading, log, "loading");

    log.clear();
    app->Tick();
    // A context ticks its own objects before its children, and siblings tick in the order they
    // were created.
    EXPECT_EQ(log, (Log{"tick app", "tick game", "tick welcome", "tick map"}));

    log.clear();
    welcome->End();
    app->Tick();
    EXPECT_EQ(log, (Log{"dispose welcome", "tick app", "tick game", "tick map"}));

    log.clear();
    app->End();
    // Children end first. "welcome" is not disposed a second time, and "loading" leaves no entry
    // because its object was never made.
    EXPECT_EQ(log, (Log{"dispose map", "dispose game", "dispose app"}));
}

TEST(ContextHooks, ReleasingTheLastHandleEndsTheContext) {
    Log log;
    auto app = Context::CreateRoot();
    auto scene = app->CreateChild();
    BindHooked(*scene, log, "scene");
    scene->Start();
    log.clear();
    // The parent does not keep a child alive, so dropping this handle ends the scene. The parent's
    // next Tick must cope with the child being gone.
    scene.reset();
    EXPECT_EQ(log, (Log{"dispose scene"}));
    app->Tick();
}

TEST(ContextHooks, ATickThatEndsItsOwnContextStopsTheFrameSafely) {
    Log log;
    auto app = Context::CreateRoot();
    app->Start();
    auto scene = app->CreateChild();

    class Unloader final : public engine::di::ITickable {
    public:
        // Takes the test's own handle by reference, so Tick can release the last outside handle
        // while the context is still in the middle of ticking.
        explicit Unloader(std::shared_ptr<Context>& scene) : _scene(scene) {}
        void Tick() override {
            _scene->End();
            _scene.reset();
        }

    private:
        std::shared_ptr<Context>& _scene;
    };
    scene->Bind<Unloader>([&scene](Context&) { return std::make_shared<Unloader>(scene); });
    BindHooked(*scene, log, "after");
    scene->Start();
    log.clear();

    app->Tick();
    EXPECT_EQ(scene, nullptr);
    // The unloader is bound first and ticks first, so "after" is disposed without ever being
    // ticked.
    EXPECT_EQ(log, (Log{"dispose after"}));
}

TEST(ContextHooks, AnInitializeThatEndsItsOwnContextStopsTheStartSafely) {
    Log log;
    auto scene = Context::CreateRoot();

    class Quitter final : public engine::di::IInitializable {
    public:
        explicit Quitter(std::shared_ptr<Context>& scene) : _scene(scene) {}
        void Initialize() override {
            _scene->End();
            _scene.reset();
        }

    private:
        std::shared_ptr<Context>& _scene;
    };
    BindHooked(*scene, log, "before");
    scene->Bind<Quitter>([&scene](Context&) { return std::make_shared<Quitter>(scene); });
    BindHooked(*scene, log, "after");
    scene->Start();
    EXPECT_EQ(scene, nullptr);
    // "after" was made but never initialised, and it is disposed all the same: disposal covers
    // every object made, not only those whose Initialize ran.
    EXPECT_EQ(log, (Log{"make before", "make after", "init before", "dispose after", "dispose before"}));
}

TEST(ContextHooks, CopiedBindingsGiveEveryChildItsOwnObject) {
    Log log;
    auto app = Context::CreateRoot();
    // The copy reaches grandchildren too. Without it, the child contexts would find the app's
    // single object through their parents.
    app->Bind<Hooked>([&log](Context&) { return std::make_shared<Hooked>(log, "disposer"); })
        .AsSelf()
        .CopyIntoChildren();
    app->Start();
    auto game = app->CreateChild();
    game->Start();
    auto scene = game->CreateChild();
    scene->Start();

    auto appDisposer = app->Resolve<Hooked>();
    auto gameDisposer = game->Resolve<Hooked>();
    auto sceneDisposer = scene->Resolve<Hooked>();
    EXPECT_NE(appDisposer, gameDisposer);
    EXPECT_NE(gameDisposer, sceneDisposer);
    EXPECT_NE(appDisposer, sceneDisposer);
    // Each Start makes and initialises one copy, and the three Resolve calls add nothing to the
    // log.
    EXPECT_EQ(log, (Log{"make disposer", "init disposer", "make disposer", "init disposer", "make disposer",
                        "init disposer"}));

    log.clear();
    scene->End();
    EXPECT_EQ(log, (Log{"dispose disposer"}));
    // Ending the scene disposes its own copy only; the game's object stays in use.
    EXPECT_EQ(game->Resolve<Hooked>(), gameDisposer);
}
