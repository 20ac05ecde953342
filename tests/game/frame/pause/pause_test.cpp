/*
 * Drives the pause switch, the back key and the network service through their engine inputs and
 * checks what they pass on. The pause fixture reads the result from the game time and a call
 * counter, and its disposer can be emptied by hand to end the scope early. The network fixture
 * changes a device state, ticks the context and compares the recorded values with the expected
 * sequence.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/di/di.hpp"
#include "game/frame/pause/android_back_button_service.hpp"
#include "game/frame/pause/network_connection_service.hpp"
#include "game/frame/pause/pause_installer.hpp"
#include "game/frame/pause/pause_service.hpp"

using engine::platform::NetworkReachability;

namespace {

// Takes the place of the platform's home action and records how often it was asked for.
class CountingBackToHome final : public engine::platform::IBackToHome {
public:
    void GoHome() override { ++calls; }
    int calls = 0;
};

// A game context as the composition builds it, with the pause switch and back key installed.
class PauseContextTest : public ::testing::Test {
protected:
    // The disposer, time, key events and home action are bound as instances the fixture also
    // holds, so a test can act on the very objects the services use.
    PauseContextTest() {
        context->BindInstance(disposer).As<lifetime::IDisposer>();
        context->BindInstance(time).AsSelf();
        context->BindInstance(appEvents).AsSelf();
        context->BindInstance(backToHome).As<engine::platform::IBackToHome>();
        context->Install(pausing::PauseInstaller{});
        context->Start();
    }

    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<lifetime::Disposer> disposer = std::make_shared<lifetime::Disposer>();
    std::shared_ptr<engine::loop::GameTime> time = std::make_shared<engine::loop::GameTime>();
    std::shared_ptr<engine::input::AppEvents> appEvents = std::make_shared<engine::input::AppEvents>();
    std::shared_ptr<CountingBackToHome> backToHome = std::make_shared<CountingBackToHome>();
};

TEST_F(PauseContextTest, GameStartsPausedWithTimeStopped) {
    auto pause = context->Resolve<pausing::IPauseService>();
    EXPECT_TRUE(pause->Paused().Value());
    EXPECT_EQ(time->TimeScale(), 0);
}

TEST_F(PauseContextTest, LastCallWinsWithoutCounting) {
    auto pause = context->Resolve<pausing::IPauseService>();
    // Pause twice and unpause once must leave the game running. A nesting counter would stand at 2
    // - 1 = 1 here and keep it paused.
    pause->Unpause();
    EXPECT_EQ(time->TimeScale(), 1);
    pause->Pause();
    pause->Pause();
    EXPECT_EQ(time->TimeScale(), 0);
    pause->Unpause();
    EXPECT_FALSE(pause->Paused().Value());
    EXPECT_EQ(time->TimeScale(), 1);
}

TEST_F(PauseContextTest, ASlowerSpeedHoldsWhileRunningStaysInRangeAndKeepsSixtyFixedStepsASecond) {
    auto pause = context->Resolve<pausing::IPauseService>();
    pause->SetTimeScale(0.5);
    EXPECT_EQ(time->TimeScale(), 0) << "a speed set while paused does not unpause";
    // The fixed step shrinks with the speed: at 0.5 a real second holds 0.5 s of game time, and
    // 0.5 / (1/120) is still 60 steps.
    EXPECT_DOUBLE_EQ(time->FixedDeltaTime(), 1.0 / 120);
    pause->Unpause();
    EXPECT_DOUBLE_EQ(time->TimeScale(), 0.5);
    pause->Pause();
    pause->Unpause();
    EXPECT_DOUBLE_EQ(time->TimeScale(), 0.5) << "pausing and running again keeps the speed";

    struct Case {
        double asked;
        double taken;
    };
    // Requests are held between 0.1 and 1.0: 0.0 and -3 rise to 0.1, 7 drops to 1.0 and 0.3 passes
    // unchanged. Keep 0.3 last, since the check after the loop expects it to be the current speed.
    for (const Case& c : {Case{0.0, 0.1}, Case{-3, 0.1}, Case{7, 1.0}, Case{0.3, 0.3}}) {
        pause->SetTimeScale(c.asked);
        EXPECT_DOUBLE_EQ(pause->TimeScale().Value(), c.taken) << c.asked;
        EXPECT_DOUBLE_EQ(time->TimeScale(), c.taken) << c.asked;
    }
    // NaN compares false with both bounds, so a plain range check does not catch it. The request
    // must be ignored, leaving 0.3.
    pause->SetTimeScale(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(time->TimeScale(), 0.3);
}

TEST_F(PauseContextTest, BackKeyGoesHomeAndChangesNothingElse) {
    auto pause = context->Resolve<pausing::IPauseService>();
    // The game starts paused, so it is set running first; otherwise a back key that also paused
    // would go unnoticed.
    pause->Unpause();
    appEvents->PressBack();
    appEvents->PressBack();
    EXPECT_EQ(backToHome->calls, 2);
    EXPECT_FALSE(pause->Paused().Value());
}

TEST_F(PauseContextTest, SwitchAndBackKeyStopWithTheContextScope) {
    auto pause = context->Resolve<pausing::IPauseService>();
    // Once the scope is disposed, the switch no longer drives the time and a back press no longer
    // reaches the home action.
    disposer->Dispose();
    pause->Unpause();
    appEvents->PressBack();
    EXPECT_EQ(time->TimeScale(), 0);  // left where it was last set
    EXPECT_EQ(backToHome->calls, 0);
}

class NetworkContextTest : public ::testing::Test {
protected:
    NetworkContextTest() {
        context->BindInstance(device).AsSelf();
        context->Install(pausing::NetworkConnectionInstaller{});
        context->Start();
        network = context->Resolve<pausing::INetworkConnectionService>();
        // Each subscription delivers the current value at once, so both lists begin with the
        // starting state before any tick.
        scope.Add(network->NetworkState().Subscribe([this](NetworkReachability r) { states.push_back(r); }));
        scope.Add(network->IsConnected().Subscribe([this](bool c) { connected.push_back(c); }));
    }
    // Members are destroyed in reverse order, so the two vectors go before the scope. Disposing
    // here ends the subscriptions while the vectors they write to still exist.
    ~NetworkContextTest() override { scope.Dispose(); }

    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::platform::NetworkState> device = std::make_shared<engine::platform::NetworkState>();
    std::shared_ptr<pausing::INetworkConnectionService> network;
    engine::rx::CompositeDisposable scope;
    std::vector<NetworkReachability> states;
    std::vector<bool> connected;
};

TEST_F(NetworkContextTest, FollowsTheDeviceOnFrameTicksAndPublishesOnlyChanges) {
    device->SetReachability(NetworkReachability::Carrier);  // Wi-Fi to mobile data
    EXPECT_EQ(network->NetworkState().Value(), NetworkReachability::LocalAreaNetwork);  // not before the tick
    context->Tick();
    // A second tick without a device change must add nothing to either list.
    context->Tick();
    device->SetReachability(NetworkReachability::None);
    context->Tick();
    EXPECT_EQ(states, (std::vector<NetworkReachability>{NetworkReachability::LocalAreaNetwork,
                                                        NetworkReachability::Carrier, NetworkReachability::None}));
    // Mobile data counts as connected too, so the move from Wi-Fi publishes no new value here; the
    // loss of the network gives the one change.
    EXPECT_EQ(connected, (std::vector<bool>{true, false}));
    EXPECT_FALSE(network->IsConnected().Value());
}

TEST_F(NetworkContextTest, StartsFromTheReachabilityAtConstruction) {
    auto offline = std::make_shared<engine::platform::NetworkState>();
    offline->SetReachability(NetworkReachability::None);
    // Built directly and never ticked, so the offline value can only come from the constructor
    // reading the device.
    pausing::NetworkConnectionService service(*offline);
    EXPECT_EQ(service.NetworkState().Value(), NetworkReachability::None);
    EXPECT_FALSE(service.IsConnected().Value());
}

}  // namespace
