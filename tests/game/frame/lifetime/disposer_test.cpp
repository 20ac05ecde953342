/*
 * Checks the scope types that collect disposables and end them together. A shared log records each
 * item as it is disposed, so the order and number of entries show what ended and when. One rule
 * runs through the scopes: an item added after the end is disposed at once instead of being kept.
 * The later tests tie scopes to contexts and to a parent, where ending the outer one ends what is
 * still open inside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/context.hpp"
#include "game/frame/lifetime/child_scopes.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/lifetime/disposer_installer.hpp"

using engine::rx::MakeDisposable;
using namespace lifetime;

namespace {

struct Log {
    std::vector<std::string> entries;
    // The action captures this log by pointer, so the log must outlive each scope holding an item.
    // The tests declare it first, which makes it the last local to be destroyed.
    engine::rx::Disposable Item(std::string name) {
        return MakeDisposable([this, name] { entries.push_back(name); });
    }
};

}  // namespace

TEST(Disposer, EndsItemsInOrderOnceAndLateItemsAtOnce) {
    Log log;
    Disposer disposer;
    disposer.Add(log.Item("a"));
    OnDisposal(disposer, [&] { log.entries.push_back("b"); });
    disposer.Dispose();
    // The second Dispose must add nothing: a repeat would put another "a" and "b" into the log.
    disposer.Dispose();
    disposer.Add(log.Item("late"));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"a", "b", "late"}));

    TransientDisposer transient;
    transient.Dispose();
    transient.Add(log.Item("transient late"));
    EXPECT_EQ(log.entries.back(), "transient late");
}

TEST(Disposer, AddToReturnsTheSameItem) {
    Disposer disposer;
    auto item = MakeDisposable([] {});
    EXPECT_EQ(AddTo(item, disposer), item);
}

// Reset ends the current items but leaves the scope usable, so "second" is kept until the parent
// ends. After the parent's end the scope does not reopen, and a new item is disposed on arrival.
TEST(CustomLifecycle, ResetEndsTheCurrentBagAndParentEndClosesForGood) {
    Log log;
    Disposer parent;
    CustomLifecycle scope(parent);
    scope.Reset();  // nothing added yet: nothing happens
    scope.Add(log.Item("first"));
    scope.Reset();
    scope.Add(log.Item("second"));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"first"}));
    parent.Dispose();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"first", "second"}));
    scope.Add(log.Item("after parent"));
    EXPECT_EQ(log.entries.back(), "after parent");
}

TEST(DisposerInstaller, EachContextHasItsOwnScopeEndedWithIt) {
    auto application = engine::di::Context::CreateRoot();
    application->Install(DisposerInstaller());
    application->Start();
    auto scene = application->CreateChild();
    scene->Start();
    auto sceneScope = scene->Resolve<IDisposer>();
    auto applicationScope = application->Resolve<IDisposer>();
    EXPECT_NE(sceneScope, applicationScope);

    bool sceneEnded = false, applicationEnded = false;
    OnDisposal(*sceneScope, [&] { sceneEnded = true; });
    OnDisposal(*applicationScope, [&] { applicationEnded = true; });
    // Two resolves from the same context give two different objects, unlike the scope above, which
    // belongs to the context.
    EXPECT_NE(scene->Resolve<ITransientDisposer>(), scene->Resolve<ITransientDisposer>());
    scene->End();
    EXPECT_TRUE(sceneEnded);
    EXPECT_FALSE(applicationEnded);
    application->End();
    EXPECT_TRUE(applicationEnded);
}

TEST(DisposerInstaller, AResettableScopeResolvedInAChildEndsWithTheChild) {
    Log log;
    auto application = engine::di::Context::CreateRoot();
    application->Install(DisposerInstaller());
    application->Start();
    auto game = application->CreateChild();
    game->Start();
    // The binding was installed in the application context, but the scope follows the context that
    // resolves it. Ending the game must therefore dispose the handler while the application is
    // still running.
    auto scope = game->Resolve<ICustomLifecycle>();
    scope->Add(log.Item("button handler"));
    game->End();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"button handler"}));
    scope->Add(log.Item("late"));
    EXPECT_EQ(log.entries.back(), "late") << "closed for good with the child";
    application->End();
}

TEST(ChildScopes, EachScopeLeavesAsItEndsAndTheParentsEndEndsTheRest) {
    Log log;
    Disposer parent;
    ChildScopes scopes(parent);
    // Taken after ChildScopes was built, so anything it registers with the parent itself is
    // already in the baseline.
    const size_t parentEntries = parent.Count();
    for (int i = 0; i < 100; ++i) {
        auto scope = scopes.Open();
        scope->Add(log.Item("early"));
        // Ending a scope must remove it from the open ones. If each left an entry behind in the
        // parent, the count would have grown by 100 after the loop.
        scope->Dispose();
    }
    EXPECT_EQ(scopes.OpenCount(), 0u);
    EXPECT_EQ(parent.Count(), parentEntries) << "the parent never grew";
    EXPECT_EQ(log.entries.size(), 100u);

    auto first = scopes.Open();
    auto second = scopes.Open();
    first->Add(log.Item("first"));
    second->Add(log.Item("second"));
    EXPECT_EQ(scopes.OpenCount(), 2u);
    parent.Dispose();
    // The log already holds 100 "early" entries, so just the last two are compared. They also show
    // that open scopes end in the order they were opened.
    EXPECT_EQ(std::vector<std::string>(log.entries.end() - 2, log.entries.end()),
              (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(scopes.OpenCount(), 0u);

    // Open still returns a usable object after the parent's end, so callers need no null check;
    // items added to it are disposed immediately.
    auto late = scopes.Open();
    late->Add(log.Item("late"));
    EXPECT_EQ(log.entries.back(), "late") << "opened after the parent ended: born ended";
}
