/*
 * Signals quit, pause and focus by hand and checks what subscribers receive. Quit is a one-time
 * event that also ends its stream, while pause and focus are states that publish when they change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/app_lifecycle.hpp"
#include "engine/rx/disposable.hpp"

using engine::platform::AppLifecycle;
using engine::rx::CompositeDisposable;
using engine::rx::Unit;

TEST(AppLifecycle, QuitPublishesOnceHoweverOftenItIsSignalled) {
    AppLifecycle lifecycle;
    CompositeDisposable scope;
    int quits = 0;
    int completions = 0;
    scope.Add(lifecycle.OnApplicationQuit().Subscribe(
        [&](const Unit&) {
            ++quits;
            // The nested call must neither publish again nor recurse without end, so the quit
            // state has to be set before subscribers are told.
            lifecycle.Quit();  // a quit handler that quits again
        },
        [&] { ++completions; }));

    lifecycle.Quit();
    lifecycle.Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(lifecycle.HasQuit());

    int lateQuits = 0;
    bool lateCompleted = false;
    // A subscriber that arrives after the quit gets completion but no value.
    scope.Add(lifecycle.OnApplicationQuit().Subscribe([&](const Unit&) { ++lateQuits; }, [&] { lateCompleted = true; }));
    EXPECT_EQ(lateQuits, 0);
    EXPECT_TRUE(lateCompleted);
    // The counters of the late subscriber are destroyed before the scope, so the subscriptions are
    // released while they still exist.
    scope.Dispose();
}

TEST(AppLifecycle, PauseAndFocusPublishChangesOnly) {
    AppLifecycle lifecycle;
    CompositeDisposable scope;
    std::vector<bool> pauses;
    std::vector<bool> focuses;
    scope.Add(lifecycle.OnApplicationPause().Subscribe([&](bool paused) { pauses.push_back(paused); }));
    scope.Add(lifecycle.OnApplicationFocus().Subscribe([&](bool focused) { focuses.push_back(focused); }));

    // A fresh lifecycle starts unpaused and focused, so this call changes nothing and publishes
    // nothing.
    lifecycle.SetPaused(false);  // already running
    lifecycle.SetPaused(true);   // minimised
    lifecycle.SetPaused(true);   // and hidden
    lifecycle.SetFocused(false);
    lifecycle.SetPaused(false);
    lifecycle.SetFocused(true);
    lifecycle.SetFocused(true);

    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focuses, (std::vector<bool>{false, true}));
    EXPECT_FALSE(lifecycle.IsPaused());
    EXPECT_TRUE(lifecycle.IsFocused());
    scope.Dispose();
}
