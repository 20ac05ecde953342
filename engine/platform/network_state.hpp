#pragma once
// The device's network reachability as an observable value. Nothing probes the
// network: the app layer or a test sets it; it starts as reachable by LAN.
#include "engine/platform/network_reachability.hpp"
#include "engine/rx/reactive_property.hpp"

namespace engine::platform {

class NetworkState final {
public:
    NetworkState() = default;
    NetworkState(const NetworkState&) = delete;
    NetworkState& operator=(const NetworkState&) = delete;

    const rx::IReadOnlyReactiveProperty<NetworkReachability>& Reachability() const { return _reachability; }
    void SetReachability(NetworkReachability reachability) { _reachability.SetValue(reachability); }

private:
    rx::ReactiveProperty<NetworkReachability> _reachability{NetworkReachability::LocalAreaNetwork};
};

}  // namespace engine::platform
