/*
 * Checks the small device-facing classes with no real device behind them. Reachability is an
 * observable value, the platform can be injected through its interface, and the recording doubles
 * keep what was asked of them so that a test can compare it later. The tests share no state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/desktop_back_to_home.hpp"
#include "engine/platform/network_state.hpp"
#include "engine/platform/platform_info.hpp"
#include "engine/platform/recording_clipboard.hpp"
#include "engine/platform/recording_vibrator.hpp"
#include "engine/rx/disposable.hpp"

using namespace engine::platform;

TEST(NetworkState, StartsOnLanAndPublishesChanges) {
    NetworkState network;
    std::vector<NetworkReachability> seen;
    engine::rx::CompositeDisposable scope;
    // Subscribing delivers the current value at once, so LocalAreaNetwork is in seen before the
    // first change.
    scope.Add(network.Reachability().Subscribe([&](NetworkReachability value) { seen.push_back(value); }));
    network.SetReachability(NetworkReachability::None);
    // A repeat of the current value is not published: the initial value and three calls give three
    // entries.
    network.SetReachability(NetworkReachability::None);
    network.SetReachability(NetworkReachability::Carrier);
    EXPECT_EQ(seen, (std::vector<NetworkReachability>{NetworkReachability::LocalAreaNetwork,
                                                      NetworkReachability::None, NetworkReachability::Carrier}));
    // Pins the number behind Carrier, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(network.Reachability().Value()), 1);
    scope.Dispose();
}

TEST(PlatformInfo, ThisBuildIsTheDesktopAndAnyPlatformCanBeInjected) {
    EXPECT_EQ(PlatformInfo().Platform(), RuntimePlatform::Desktop);
    PlatformInfo phone(RuntimePlatform::IPhone, false);
    const IPlatformInfo& info = phone;
    EXPECT_EQ(info.Platform(), RuntimePlatform::IPhone);
    EXPECT_FALSE(info.IsDebugBuild());
}

TEST(DeviceDoubles, RecordWhatTheGameAsked) {
    RecordingClipboard clipboard;
    EXPECT_EQ(clipboard.GetText(), "");
    clipboard.SetText("FERN-1234");
    clipboard.SetText("FERN-5678");
    EXPECT_EQ(clipboard.GetText(), "FERN-5678");
    EXPECT_EQ(clipboard.Sets(), (std::vector<std::string>{"FERN-1234", "FERN-5678"}));

    RecordingVibrator vibrator;
    vibrator.Vibrate(40);
    vibrator.Vibrate(200);
    EXPECT_EQ(vibrator.Calls(), (std::vector<int>{40, 200}));

    int minimised = 0;
    // GoHome does its work through the function passed in here, so counting its calls is enough.
    DesktopBackToHome home([&minimised] { ++minimised; });
    home.GoHome();
    EXPECT_EQ(minimised, 1);
}
