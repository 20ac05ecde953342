/*
 * Drives push streams, subscription handles, an observable list and a typed message bus through
 * their public calls. The tests subscribe lambdas that record into locals, push changes by hand,
 * then compare the record with the expected one. Delivery is synchronous, so the record is
 * complete as soon as the pushing call returns.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/rx/rx.hpp"

using namespace engine::rx;

TEST(Observable, OperatorsTransformTheStream) {
    Subject<int> subject;
    std::vector<int> where, select, skip, distinct, started;
    std::vector<std::pair<int, int>> pairs;
    CompositeDisposable scope;
    auto source = subject.AsObservable();
    // All six chains hang off one source and keep their own state, so each sees the full input 1,
    // 2, 2, 3.
    scope.Add(source.Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { where.push_back(v); }));
    scope.Add(source.Select([](int v) { return v * 10; }).Subscribe([&](int v) { select.push_back(v); }));
    scope.Add(source.Skip(2).Subscribe([&](int v) { skip.push_back(v); }));
    scope.Add(source.DistinctUntilChanged().Subscribe([&](int v) { distinct.push_back(v); }));
    scope.Add(source.StartWith(-1).Subscribe([&](int v) { started.push_back(v); }));
    scope.Add(source.Pairwise().Subscribe([&](const std::pair<int, int>& p) { pairs.push_back(p); }));
    for (int v : {1, 2, 2, 3}) subject.OnNext(v);

    EXPECT_EQ(where, (std::vector<int>{2, 2}));
    EXPECT_EQ(select, (std::vector<int>{10, 20, 20, 30}));
    EXPECT_EQ(skip, (std::vector<int>{2, 3}));
    // The second 2 is dropped because it equals the value just before it.
    EXPECT_EQ(distinct, (std::vector<int>{1, 2, 3}));
    // The -1 goes out ahead of anything the subject pushes.
    EXPECT_EQ(started, (std::vector<int>{-1, 1, 2, 2, 3}));
    // Four inputs give three pairs, since the first value has no predecessor and only primes the
    // operator.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {2, 3}}));
}

TEST(Observable, TakeCompletesAndLetsGoOfTheSource) {
    Subject<int> subject;
    std::vector<int> values;
    int completions = 0;
    // Take delivers the second value before it completes, so 2 is recorded and 3 is not.
    auto subscription = subject.AsObservable().Take(2).Subscribe([&](int v) { values.push_back(v); },
                                                                  [&] { ++completions; });
    subject.OnNext(1);
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    EXPECT_EQ(completions, 1);
    // The handle is still held and was never disposed, so it is completion that removed the
    // observer from the subject.
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Observable, FirstOfAReplayingPropertyTakesTheCurrentValueOnly) {
    ReactiveProperty<int> property(7);
    std::vector<int> values;
    // The property replays 7 during Subscribe, which already uses up the one value First lets
    // through.
    auto subscription = property.AsObservable().First().Subscribe([&](int v) { values.push_back(v); });
    property.SetValue(8);
    EXPECT_EQ(values, (std::vector<int>{7}));
}

TEST(Observable, MergeCompletesWhenEverySourceHas) {
    Subject<int> a, b;
    std::vector<int> values;
    bool completed = false;
    auto subscription = a.AsObservable().Merge(b.AsObservable()).Subscribe([&](int v) { values.push_back(v); },
                                                                             [&] { completed = true; });
    a.OnNext(1);
    b.OnNext(2);
    // One finished source must not end the merged stream, because b could still emit.
    a.OnCompleted();
    EXPECT_FALSE(completed);
    b.OnCompleted();
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
}

TEST(Subject, CompletedSubjectIgnoresValuesAndCompletesNewSubscribers) {
    Subject<int> subject;
    subject.OnCompleted();
    bool completed = false;
    int values = 0;
    // A subscriber that arrives after completion still gets the completion callback, but the later
    // OnNext(1) leaves its count at 0.
    subject.Subscribe([&](int) { ++values; }, [&] { completed = true; });
    subject.OnNext(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, 0);
}

TEST(Subject, ObserverMayDestroyTheSubjectWhileItPublishes) {
    auto subject = std::make_unique<Subject<int>>();
    int calls = 0;
    // The returned handle is dropped and the observer is still called, so letting go of a handle
    // does not unsubscribe.
    subject->Subscribe([&](int) {
        ++calls;
        // This destroys the subject while its OnNext is still on the stack. The second observer
        // must be called all the same, so OnNext cannot depend on the subject's own members after
        // running a callback.
        subject.reset();
    });
    subject->Subscribe([&](int) { ++calls; });
    subject->OnNext(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(subject, nullptr);
}

TEST(Disposables, CompositeDisposesInOrderOnceAndDisposesLateItemsAtOnce) {
    std::vector<int> order;
    CompositeDisposable scope;
    scope.Add(MakeDisposable([&] { order.push_back(1); }));
    scope.Add(MakeDisposable([&] { order.push_back(2); }));
    scope.Dispose();
    // A repeated Dispose must do nothing, or 1 and 2 would be recorded twice.
    scope.Dispose();
    // A disposed scope does not store a late item but disposes it on arrival, so nothing added
    // late can leak.
    scope.Add(MakeDisposable([&] { order.push_back(3); }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(scope.IsDisposed());
}

TEST(Disposables, SerialDisposesThePreviousItem) {
    std::vector<int> order;
    SerialDisposable slot;
    slot.Set(MakeDisposable([&] { order.push_back(1); }));
    slot.Set(MakeDisposable([&] { order.push_back(2); }));
    EXPECT_EQ(order, (std::vector<int>{1}));
    slot.Dispose();
    // The slot stays closed after Dispose, which released item 2, so item 3 is disposed as soon as
    // it is set.
    slot.Set(MakeDisposable([&] { order.push_back(3); }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(ReactiveCollection, PublishesEveryKindOfChange) {
    ReactiveCollection<int> collection;
    std::vector<std::string> events;
    CompositeDisposable scope;
    scope.Add(collection.ObserveAdd().Subscribe(
        [&](const CollectionAddEvent<int>& e) { events.push_back("add " + std::to_string(e.value)); }));
    scope.Add(collection.ObserveRemove().Subscribe(
        [&](const CollectionRemoveEvent<int>& e) { events.push_back("remove " + std::to_string(e.index)); }));
    scope.Add(collection.ObserveReplace().Subscribe(
        [&](const CollectionReplaceEvent<int>& e) { events.push_back("replace " + std::to_string(e.newValue)); }));
    scope.Add(collection.ObserveMove().Subscribe(
        [&](const CollectionMoveEvent<int>& e) { events.push_back("move " + std::to_string(e.value)); }));
    scope.Add(collection.ObserveCountChanged().Subscribe([&](int n) { events.push_back("count " + std::to_string(n)); }));
    int anyChanges = 0;
    scope.Add(collection.ObserveAnyChange().Subscribe([&](Unit) { ++anyChanges; }));

    collection.Add(1);
    collection.Add(2);
    collection.Replace(0, 5);
    // The list is 5, 2 here and becomes 2, 5, so the next call removes the 2 at index 0.
    collection.Move(0, 1);
    collection.RemoveAt(0);
    collection.Clear();

    // Add and RemoveAt publish their own event and then the new count. Replace and Move keep the
    // size, so no count follows them. Clear reports only the count, with no remove event per item.
    EXPECT_EQ(events, (std::vector<std::string>{"add 1", "count 1", "add 2", "count 2", "replace 5", "move 5",
                                                "remove 0", "count 1", "count 0"}));
    // One signal per changing call, not per event: Add raises two events but counts once.
    EXPECT_EQ(anyChanges, 6);
    EXPECT_THROW(collection.RemoveAt(0), std::out_of_range);
}

TEST(MessageBroker, DeliversByExactType) {
    struct Hello {
        int n;
    };
    struct Other {};
    MessageBroker broker;
    // The broker keeps no history, so Hello{0} never reaches the receiver added below.
    broker.Publish(Hello{0});  // nobody listening yet
    std::vector<int> received;
    int others = 0;
    auto a = broker.Receive<Hello>().Subscribe([&](const Hello& h) { received.push_back(h.n); });
    auto b = broker.Receive<Other>().Subscribe([&](const Other&) { ++others; });
    broker.Publish(Hello{3});
    a->Dispose();
    broker.Publish(Hello{4});
    EXPECT_EQ(received, (std::vector<int>{3}));
    EXPECT_EQ(others, 0);
}
