/*
 * Checks how a context finds, makes and refuses objects by type. Lookup begins in the context that
 * is asked and climbs through its parents, and a found binding makes its object in the context
 * that owns it. The failure tests compare whole error messages, so the qualified type names and
 * the order of a dependency chain are part of what is tested. Mistakes in binding are expected as
 * std::logic_error, failed lookups as ResolveError.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/di/di.hpp"

using engine::di::Context;
using engine::di::ResolveError;

namespace di_test {

// The test types live in a named namespace because the expected messages contain their qualified
// names, such as di_test::ISlotModel.
class ISlotModel {
public:
    virtual ~ISlotModel() = default;
    virtual int Spins() const = 0;
};

class ISlotsReader {
public:
    virtual ~ISlotsReader() = default;
    virtual int Reads() const = 0;
};

class SlotModel final : public ISlotModel, public ISlotsReader {
public:
    explicit SlotModel(int spins) : _spins(spins) {}
    int Spins() const override { return _spins; }
    // Differs from Spins on purpose: with 7 spins it gives 70, so a call through the wrong base
    // would show.
    int Reads() const override { return _spins * 10; }

private:
    int _spins;
};

class IA {
public:
    virtual ~IA() = default;
};
class IB {
public:
    virtual ~IB() = default;
};
class A final : public IA {};
class B final : public IB {};

}  // namespace di_test

using namespace di_test;

namespace {

// Turns the outcome into text so a test can compare it directly. Only ResolveError is caught;
// another exception fails the test, and a successful lookup gives "no error", which matches none
// of the expected messages.
template <class T>
std::string ResolveErrorText(Context& context) {
    try {
        context.Resolve<T>();
    } catch (const ResolveError& error) {
        return error.what();
    }
    return "no error";
}

void BindSlots(Context& context, int spins) {
    // Bound as the interface only, so SlotModel itself cannot be resolved from this binding.
    context.Bind<SlotModel>([spins](Context&) { return std::make_shared<SlotModel>(spins); }).As<ISlotModel>();
}

// Binds a T, found as `As`, whose making resolves `Needs` first.
template <class T, class As, class Needs>
void BindNeeding(Context& context) {
    // The needed object is resolved and thrown away, since only the dependency matters here. The
    // `template` keyword before As is required because the type it is called on depends on T.
    context
        .Bind<T>([](Context& c) {
            c.Resolve<Needs>();
            return std::make_shared<T>();
        })
        .template As<As>();
}

}  // namespace

TEST(ContextResolve, LooksUpThroughParentsAndAChildBindingHidesTheParents) {
    auto app = Context::CreateRoot();
    BindSlots(*app, 1);
    auto game = app->CreateChild();
    auto scene = game->CreateChild();
    auto otherScene = game->CreateChild();
    BindSlots(*scene, 2);
    auto sceneChild = scene->CreateChild();

    // The nearest binding wins: the scene's 2 hides the app's 1 for the scene and its child, while
    // the sibling scene still climbs to the app.
    EXPECT_EQ(scene->Resolve<ISlotModel>()->Spins(), 2);
    EXPECT_EQ(sceneChild->Resolve<ISlotModel>()->Spins(), 2);
    EXPECT_EQ(otherScene->Resolve<ISlotModel>()->Spins(), 1);
    // Resolving through a child gives the parent's very object, not a second one made for the
    // child.
    EXPECT_EQ(game->Resolve<ISlotModel>(), app->Resolve<ISlotModel>());
    EXPECT_EQ(app->Resolve<ISlotModel>()->Spins(), 1);
}

TEST(ContextResolve, OneSingleIsFoundUnderEveryTypeItIsBoundAs) {
    auto context = Context::CreateRoot();
    int made = 0;
    context
        ->Bind<SlotModel>([&made](Context&) {
            ++made;
            return std::make_shared<SlotModel>(7);
        })
        .As<ISlotModel, ISlotsReader>()
        .AsSelf();

    auto self = context->Resolve<SlotModel>();
    auto model = context->Resolve<ISlotModel>();
    auto reader = context->Resolve<ISlotsReader>();
    EXPECT_EQ(made, 1);
    // The second base sits at another address: a wrong cast would read garbage here.
    EXPECT_EQ(reader->Reads(), 70);
    EXPECT_EQ(model->Spins(), 7);
    // Casting back to the full object allows addresses to be compared, as pointers to two
    // different bases of one object need not be equal.
    EXPECT_EQ(dynamic_cast<SlotModel*>(reader.get()), self.get());
    EXPECT_EQ(dynamic_cast<SlotModel*>(model.get()), self.get());
    EXPECT_EQ(context->Resolve<ISlotsReader>(), reader);
}

TEST(ContextResolve, TransientsAndInstances) {
    auto context = Context::CreateRoot();
    context->BindTransient<A>([](Context&) { return std::make_shared<A>(); }).As<IA>();
    auto instance = std::make_shared<B>();
    context->BindInstance(instance).As<IB>().AsSelf();

    // Both results live until the end of the statement, so the second object cannot reuse the
    // first one's address and make the check fail by chance.
    EXPECT_NE(context->Resolve<IA>(), context->Resolve<IA>());
    EXPECT_EQ(context->Resolve<IB>(), instance);
    EXPECT_EQ(context->Resolve<B>(), instance);
    context->BindInstance(std::make_shared<int>(5)).AsSelf();
    EXPECT_EQ(*context->Resolve<int>(), 5);
}

TEST(ContextResolve, AMissingBindingNamesTheType) {
    auto app = Context::CreateRoot();
    auto scene = app->CreateChild();
    EXPECT_EQ(ResolveErrorText<ISlotModel>(*scene), "No binding for di_test::ISlotModel");
    // Bound as the class only: its interface is still missing.
    app->Bind<SlotModel>([](Context&) { return std::make_shared<SlotModel>(1); }).AsSelf();
    EXPECT_EQ(ResolveErrorText<ISlotsReader>(*scene), "No binding for di_test::ISlotsReader");
    // A missing dependency surfaces from the object that needs it.
    BindNeeding<A, IA, IB>(*app);
    // IA is found, but making it fails on IB, and the message names the type that is missing
    // rather than the one asked for.
    EXPECT_EQ(ResolveErrorText<IA>(*scene), "No binding for di_test::IB");
}

TEST(ContextResolve, ACircularDependencyNamesTheChainAndLeavesTheContextUsable) {
    auto context = Context::CreateRoot();
    BindNeeding<A, IA, IB>(*context);
    BindNeeding<B, IB, IA>(*context);
    // The shortest cycle: making the object asks for the same interface again.
    context->BindTransient<SlotModel>([](Context& c) {
               c.Resolve<ISlotModel>();
               return std::make_shared<SlotModel>(1);
           }).As<ISlotModel>();

    EXPECT_EQ(ResolveErrorText<IA>(*context), "Circular dependency: di_test::IA -> di_test::IB -> di_test::IA");
    // A right answer here also shows that the failure before left nothing behind. A leftover entry
    // for IA or IB would change where this chain starts.
    EXPECT_EQ(ResolveErrorText<IB>(*context), "Circular dependency: di_test::IB -> di_test::IA -> di_test::IB");
    EXPECT_EQ(ResolveErrorText<ISlotModel>(*context),
              "Circular dependency: di_test::ISlotModel -> di_test::ISlotModel");
}

TEST(ContextResolve, ACycleThroughAChildContextIsCaught) {
    auto app = Context::CreateRoot();
    BindNeeding<A, IA, IB>(*app);
    // Resolved in the app context, IB finds the app's own binding, which needs IA again.
    BindNeeding<B, IB, IA>(*app);
    auto scene = app->CreateChild();
    scene->Bind<SlotModel>([](Context& c) {
             c.Resolve<IA>();
             return std::make_shared<SlotModel>(1);
         }).As<ISlotModel>();
    // The chain starts at IA, where the loop begins. ISlotModel led into the loop but is not part
    // of it, so it is left out.
    EXPECT_EQ(ResolveErrorText<ISlotModel>(*scene), "Circular dependency: di_test::IA -> di_test::IB -> di_test::IA");
}

TEST(ContextResolve, BindingMistakesAreRefused) {
    auto context = Context::CreateRoot();
    BindSlots(*context, 1);
    // A second binding of one type is refused within the same context; hiding a parent's binding
    // from a child is allowed.
    EXPECT_THROW(BindSlots(*context, 2), std::logic_error);
    EXPECT_THROW(context->BindInstance(std::shared_ptr<A>()), std::logic_error);
    // An instance comes with no maker that could produce a separate object for each child.
    EXPECT_THROW(context->BindInstance(std::make_shared<A>()).CopyIntoChildren(), std::logic_error);

    auto unbound = Context::CreateRoot();
    // Binding without a maker is accepted at first, so that one can be added afterwards. Start is
    // where its absence is reported.
    unbound->Bind<A>();
    EXPECT_THROW(unbound->Start(), std::logic_error);

    auto started = Context::CreateRoot();
    started->Start();
    // Once started, a context takes no further bindings and cannot be started again.
    EXPECT_THROW(BindSlots(*started, 1), std::logic_error);
    EXPECT_THROW(started->Start(), std::logic_error);

    auto empty = Context::CreateRoot();
    // A maker that returns null counts as a failed lookup, so callers of Resolve do not receive an
    // empty pointer from it.
    empty->Bind<A>([](Context&) { return std::shared_ptr<A>(); }).As<IA>();
    EXPECT_THROW(empty->Resolve<IA>(), ResolveError);
}

TEST(ContextResolve, AnEndedContextResolvesNothing) {
    auto app = Context::CreateRoot();
    BindSlots(*app, 1);
    auto scene = app->CreateChild();
    // Ending the app ends the scene as well, even though the test still holds it. The handle keeps
    // the scene object valid for these queries, but its parent link is cleared.
    app->End();
    EXPECT_TRUE(scene->IsEnded());
    EXPECT_EQ(scene->Parent(), nullptr);
    EXPECT_THROW(scene->Resolve<ISlotModel>(), ResolveError);
    EXPECT_THROW(app->Resolve<ISlotModel>(), ResolveError);
    EXPECT_THROW(app->CreateChild(), ResolveError);
}
