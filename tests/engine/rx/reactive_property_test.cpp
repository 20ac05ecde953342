/*
 * Checks value holders that replay their current value to a new subscriber and then publish
 * changes, along with read-only values derived from them or from plain streams. Recorders collect
 * what arrives, and the sequences are mostly compared whole, so an extra notification fails a test
 * just as a missing one does. Some tests set or dispose from inside a callback, where the order of
 * delivery matters most.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/rx.hpp"

using namespace engine::rx;

namespace {

// Records every value a subscription receives.
template <class T>
struct Recorder {
    std::vector<T> values;
    // The returned function captures this, so the recorder must stay at its address and outlive
    // the subscription.
    std::function<void(const T&)> Sink() {
        return [this](const T& v) { values.push_back(v); };
    }
};

}  // namespace

TEST(ReactiveProperty, ReplaysCurrentValueAndPublishesOnlyChanges) {
    ReactiveProperty<int> property(1);
    Recorder<int> recorder;
    CompositeDisposable scope;
    scope.Add(property.Subscribe(recorder.Sink()));
    // Setting an equal value is silent. The record 1, 2, 2 is the replay, the one real change and
    // the forced notification.
    property.SetValue(1);
    property.SetValue(2);
    property.SetValue(2);
    property.SetValueAndForceNotify(2);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2, 2}));
}

TEST(ReactiveProperty, NoValueFormPublishesNothingUntilFirstSet) {
    ReactiveProperty<std::string> property{NoValue{}};
    Recorder<std::string> recorder;
    CompositeDisposable scope;
    scope.Add(property.Subscribe(recorder.Sink()));
    EXPECT_FALSE(property.HasValue());
    // Reading before the first set throws instead of handing back an empty string, so callers must
    // check HasValue first.
    EXPECT_THROW((void)property.Value(), std::logic_error);
    property.SetValue("a");
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"a"}));
}

// A set made from inside a notification must never leave a later observer with
// the older value as its last one.
TEST(ReactiveProperty, NestedSetLeavesEveryObserverOnTheCurrentValue) {
    ReactiveProperty<int> property(0);
    Recorder<int> first, second, third;
    CompositeDisposable scope;
    // SetValue(1) reaches this observer first, which moves the value on to 2 and then 3 before the
    // other two have been told of 1. They must then skip the stale 1 and 2 and receive 3 exactly
    // once.
    scope.Add(property.Subscribe([&](int v) {
        first.values.push_back(v);
        if (v == 1) property.SetValue(2);
        if (v == 2) property.SetValue(3);
    }));
    scope.Add(property.Subscribe(second.Sink()));
    scope.Add(property.Subscribe(third.Sink()));
    property.SetValue(1);

    EXPECT_EQ(property.Value(), 3);
    EXPECT_EQ(first.values.back(), 3);
    EXPECT_EQ(second.values, (std::vector<int>{0, 3}));
    EXPECT_EQ(third.values, (std::vector<int>{0, 3}));
}

TEST(ReactiveProperty, SetDuringReplayReachesTheNewSubscriber) {
    ReactiveProperty<int> property(5);
    Recorder<int> recorder;
    CompositeDisposable scope;
    scope.Add(property.Subscribe([&](int v) {
        recorder.values.push_back(v);
        // This set runs during the replay, before Subscribe has returned. The 6 must still reach
        // the new observer, and only once.
        if (v == 5) property.SetValue(6);
    }));
    EXPECT_EQ(recorder.values, (std::vector<int>{5, 6}));
}

TEST(ReactiveProperty, DisposeInsideOwnCallbackAndOfALaterObserver) {
    ReactiveProperty<int> property(0);
    // Both handles are declared before the lambda that captures them by reference. Subscribe
    // replays 0 at once, while they are still null, and the v == 1 test keeps that call from using
    // them.
    Disposable self, later;
    int selfCalls = 0, laterCalls = 0;
    self = property.Subscribe([&](int v) {
        ++selfCalls;
        if (v == 1) {
            self->Dispose();
            later->Dispose();
        }
    });
    later = property.Subscribe([&](int) { ++laterCalls; });
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_EQ(selfCalls, 2);   // the replay and 1
    EXPECT_EQ(laterCalls, 1);  // only the replay: disposed before 1 reached it
}

TEST(ReadOnlyReactiveProperty, SelectAndCombineLatestAreDistinctAndFollowTheirSources) {
    ReactiveProperty<int> level(1);
    ReactiveProperty<bool> locked(true);
    // The result is published only when it differs from the last one: levels 1, 2, 3, 4 give
    // false, false, true, true, and the record is false, true.
    auto isHigh = Select(level, [](int v) { return v >= 3; });
    // While locked is true the result stays false whatever the level, so only the final unlock
    // publishes.
    auto canPlay = CombineLatest(level, locked, [](int v, bool l) { return !l && v > 0; });
    Recorder<bool> highValues, playValues;
    CompositeDisposable scope;
    scope.Add(isHigh.Subscribe(highValues.Sink()));
    scope.Add(canPlay.Subscribe(playValues.Sink()));

    level.SetValue(2);
    level.SetValue(3);
    level.SetValue(4);
    locked.SetValue(false);

    EXPECT_EQ(highValues.values, (std::vector<bool>{false, true}));
    EXPECT_EQ(playValues.values, (std::vector<bool>{false, true}));
    EXPECT_TRUE(canPlay.Value());
}

TEST(ReadOnlyReactiveProperty, FromStreamHasNoValueUntilFirstEmissionAndStopsWhenDestroyed) {
    Subject<int> subject;
    {
        // The inner block ends the property's life while the subject lives on, which shows that
        // its destructor drops the subscription.
        ReadOnlyReactiveProperty<int> property(subject.AsObservable());
        EXPECT_FALSE(property.HasValue());
        subject.OnNext(4);
        EXPECT_EQ(property.Value(), 4);
        EXPECT_TRUE(subject.HasObservers());
    }
    EXPECT_FALSE(subject.HasObservers());
}

TEST(CombineLatest, RuntimeListCombinesEveryValue) {
    ReactiveProperty<int> a(1), b(2), c(3);
    // The list holds plain pointers, so the sources are declared first and outlive sum. The total
    // goes from 1 + 2 + 3 = 6 to 1 + 10 + 3 = 14.
    auto sum = CombineLatest(std::vector<const IReadOnlyReactiveProperty<int>*>{&a, &b, &c},
                             [](const std::vector<int>& values) {
                                 int total = 0;
                                 for (int v : values) total += v;
                                 return total;
                             });
    EXPECT_EQ(sum.Value(), 6);
    b.SetValue(10);
    EXPECT_EQ(sum.Value(), 14);
    // With no sources the combiner still runs, on an empty vector, so the result has a value from
    // the start.
    auto empty = CombineLatest(std::vector<const IReadOnlyReactiveProperty<int>*>{},
                               [](const std::vector<int>& values) { return values.size(); });
    EXPECT_EQ(empty.Value(), 0u);
}

TEST(CombineLatest, ThreeStreamsWaitForEveryFirstValue) {
    Subject<int> a, b;
    Subject<std::string> c;
    Recorder<std::string> recorder;
    auto subscription = CombineLatest(a.AsObservable(), b.AsObservable(), c.AsObservable(),
                                      [](int x, int y, const std::string& s) { return s + std::to_string(x + y); })
                            .Subscribe(recorder.Sink());
    a.OnNext(1);
    b.OnNext(2);
    EXPECT_TRUE(recorder.values.empty());
    // This is the last missing first value, so the stream emits now: 1 + 2 gives "s3". The next
    // push reuses the latest b and c, and 5 + 2 gives "s7".
    c.OnNext("s");
    a.OnNext(5);
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"s3", "s7"}));
    // Disposing the combined subscription must also release the sources beneath it.
    subscription->Dispose();
    EXPECT_FALSE(a.HasObservers());
}
