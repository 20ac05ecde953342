/*
 * Republishes the device's reachability as observable values. Tick writes the state property and
 * the connected flag, derived from that property, follows it, so a switch between two kinds of
 * connection changes the state but not the flag.
 */
#pragma once
#include "engine/di/tickable.hpp"
#include "engine/platform/network_state.hpp"
#include "game/frame/pause/i_network_connection_service.hpp"

namespace pausing {

class NetworkConnectionService final : public INetworkConnectionService, public engine::di::ITickable {
public:
    explicit NetworkConnectionService(const engine::platform::NetworkState& device);

    // Copies the device's reachability, so every reader sees it change on a frame tick.
    void Tick() override { _networkState.SetValue(_device.Reachability().Value()); }

    const engine::rx::IReadOnlyReactiveProperty<bool>& IsConnected() const override { return _isConnected; }
    const engine::rx::IReadOnlyReactiveProperty<engine::platform::NetworkReachability>& NetworkState()
        const override {
        return _networkState;
    }

private:
    const engine::platform::NetworkState& _device;
    // Must stay declared before _isConnected: members are initialised in declaration order, and
    // the constructor derives the flag from this property.
    engine::rx::ReactiveProperty<engine::platform::NetworkReachability> _networkState;
    engine::rx::ReadOnlyReactiveProperty<bool> _isConnected;
};

}  // namespace pausing
