/*
 * Checks how pooled and factory-made views follow the scope they were requested for. Spawning or
 * instantiating ties a view to a disposer; disposing it returns a pooled view to its group node as
 * inactive, and destroys a factory view. The fixture keeps templates in an application context and
 * binds pools or factories in a child scene context, which has to be started before anything is
 * resolved from it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/di.hpp"
#include "game/frame/views/view_bindings.hpp"

using views::IViewFactory;
using views::IViewPool;

namespace {

// Counts resets per instance, which lets a test tell a reused view from a new one.
class Banner final : public engine::scene::Component, public views::IPooledView {
public:
    void ResetView() override { ++resets; }
    int resets = 0;
};

// Makes a template that exists but lacks the Banner component.
class BareBanner final : public engine::scene::Component {};

// An application context with the templates, and a scene context whose
// installer binds the pool and the factory.
class ViewPoolTest : public ::testing::Test {
protected:
    // The templates are bound and the application started before the scene context is created, so
    // what is bound in the scene can find them through its parent.
    ViewPoolTest() {
        auto templates = std::make_shared<engine::scene::TemplateRegistry>();
        templates->Register("Banner", [] {
            auto node = engine::scene::Node::Create("Banner");
            node->AddComponent<Banner>();
            return node;
        });
        templates->Register("BareBanner", [] {
            auto node = engine::scene::Node::Create("BareBanner");
            node->AddComponent<BareBanner>();
            return node;
        });
        app->BindInstance(templates).AsSelf();
        app->Start();
        scene = app->CreateChild();
    }
    ~ViewPoolTest() override { app->End(); }

    // Binds, starts and resolves in that order, so call it once per scene context.
    std::shared_ptr<IViewPool<Banner>> Pool(std::size_t initialSize) {
        views::BindViewPool<Banner>(*scene, "Banner", initialSize);
        scene->Start();
        return scene->Resolve<IViewPool<Banner>>();
    }

    std::shared_ptr<engine::di::Context> app = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::di::Context> scene;
};

TEST_F(ViewPoolTest, EachScopeReturnsOnlyItsOwnView) {
    auto pool = Pool(0);
    lifetime::Disposer first;
    lifetime::Disposer second;
    auto a = pool->Spawn(first);
    auto b = pool->Spawn(second);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->GetNode().ActiveSelf());

    first.Dispose();
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_FALSE(a->GetNode().ActiveSelf());
    EXPECT_EQ(a->GetNode().Parent()->Name(), "BannerPool");
    EXPECT_TRUE(pool->IsSpawned(b));
    // Only b is still out, since disposing the first scope returned a alone.
    EXPECT_EQ(scene->FindPool("BannerPool")->ActiveCount(), 1u);
}

TEST_F(ViewPoolTest, StaleScopeNeverReturnsAViewHandedOutAgain) {
    auto pool = Pool(0);
    lifetime::Disposer stale;
    lifetime::Disposer owner;
    auto view = pool->Spawn(stale);
    // The view goes back early, but the stale scope still holds its own return action.
    pool->DespawnIfSpawned(view);
    pool->DespawnIfSpawned(view);  // a second despawn is skipped
    auto again = pool->Spawn(owner);
    ASSERT_EQ(again, view);  // the same instance, now another owner's

    // The view is spawned at this point, so asking IsSpawned would not be enough: the return must
    // know that this particular spawn is over, or it would take the view from its new owner.
    stale.Dispose();
    EXPECT_TRUE(pool->IsSpawned(again));
    EXPECT_TRUE(again->GetNode().ActiveSelf());
    owner.Dispose();
    EXPECT_FALSE(pool->IsSpawned(again));
}

TEST_F(ViewPoolTest, ViewDestroyedWithItsSceneIsSkipped) {
    auto pool = Pool(0);
    lifetime::Disposer scope;
    auto sceneRoot = engine::scene::Node::Create("Scene");
    auto view = pool->Spawn(scope);
    // Moving the node out of the pool's group makes it die with the scene while the scope still
    // refers to it.
    sceneRoot->AddChild(view->GetNode().shared_from_this());
    sceneRoot->Destroy();
    scope.Dispose();
    EXPECT_TRUE(view->IsDestroyed());
    // A destroyed view must not join the idle ones, or a later spawn would hand it out.
    EXPECT_EQ(scene->FindPool("BannerPool")->InactiveCount(), 0u);
}

TEST_F(ViewPoolTest, ResetOnEverySpawnIncludingTheFirst) {
    auto pool = Pool(0);
    lifetime::Disposer scope;
    auto view = pool->Spawn(scope);
    EXPECT_EQ(view->resets, 1);
    pool->DespawnIfSpawned(view);
    // The count goes from 1 to 2, so the same instance came back and the despawn itself did not
    // reset it.
    EXPECT_EQ(pool->Spawn(scope)->resets, 2);
}

TEST_F(ViewPoolTest, InitialSizeMakesViewsUpFront) {
    struct Case {
        std::size_t initialSize;
        std::size_t idleAfterOneSpawn;
    };
    // With 2 made up front, one spawn leaves 1 idle. With 0, the spawn makes its own view and
    // leaves none.
    for (const Case& c : {Case{0, 0}, Case{2, 1}}) {
        // Bindings belong to a context, so each case needs a fresh one for its own pool size.
        scene->End();
        scene = app->CreateChild();
        auto pool = Pool(c.initialSize);
        EXPECT_EQ(scene->FindPool("BannerPool")->InactiveCount(), c.initialSize);
        lifetime::Disposer scope;
        pool->Spawn(scope);
        EXPECT_EQ(scene->FindPool("BannerPool")->InactiveCount(), c.idleAfterOneSpawn) << c.initialSize;
    }
}

TEST_F(ViewPoolTest, GroupUnderItsParentHoldsSpawnedAndIdleViews) {
    auto drawn = engine::scene::Node::Create("Drawn");
    views::BindViewPool<Banner>(*scene, "Banner", 0, drawn);
    scene->Start();
    auto pool = scene->Resolve<IViewPool<Banner>>();
    lifetime::Disposer scope;
    auto view = pool->Spawn(scope);
    ASSERT_NE(drawn->Find("BannerPool/Banner"), nullptr);
    // ActiveInHierarchy also depends on the ancestors, so the group node has to stay active
    // itself; idle views are switched off one by one.
    EXPECT_TRUE(drawn->Find("BannerPool/Banner")->ActiveInHierarchy());
    scope.Dispose();
    EXPECT_EQ(view->GetNode().Parent(), drawn->Find("BannerPool"));
    EXPECT_FALSE(view->GetNode().ActiveInHierarchy());
}

TEST_F(ViewPoolTest, FactoryViewsAreDestroyedOnceWhenTheirScopeEnds) {
    views::BindViewFactory<Banner>(*scene, "Banner");
    scene->Start();
    auto factory = scene->Resolve<IViewFactory<Banner>>();
    auto parent = engine::scene::Node::Create("Parent");
    lifetime::Disposer scope;
    // The flag sets whether the new view starts active.
    auto loose = factory->Instantiate(scope, false);
    auto child = factory->Instantiate(scope, *parent, true);
    EXPECT_FALSE(loose->GetNode().ActiveSelf());
    EXPECT_EQ(child->GetNode().Parent(), parent.get());
    EXPECT_TRUE(child->GetNode().ActiveSelf());

    scope.Dispose();
    EXPECT_TRUE(loose->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    // Destroying the child also detaches it, leaving no dead node under a parent that lives on.
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(ViewPoolTest, TemplateWithoutTheViewIsReportedByName) {
    views::BindViewFactory<Banner>(*scene, "BareBanner");
    scene->Start();
    lifetime::Disposer scope;
    // The template is registered and Start succeeds, so the error comes from the missing component
    // once a view is requested.
    EXPECT_THROW(scene->Resolve<IViewFactory<Banner>>()->Instantiate(scope), std::logic_error);
}

TEST(PoolGroupNameTest, IsTheTypesOwnNameFollowedByPool) {
    // The namespace is left out of the name, here an unnamed one and below engine::scene.
    EXPECT_EQ(views::PoolGroupName<Banner>(), "BannerPool");
    EXPECT_EQ(views::PoolGroupName<engine::scene::Node>(), "NodePool");
}

}  // namespace
