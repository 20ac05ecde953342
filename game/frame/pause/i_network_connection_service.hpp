#pragma once
#include "engine/platform/network_reachability.hpp"
#include "engine/rx/reactive_property.hpp"

namespace pausing {

// The device's internet reachability, sampled once a frame; subscribers see changes only.
class INetworkConnectionService {
public:
    virtual ~INetworkConnectionService() = default;
    // True for any reachability but none.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsConnected() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<engine::platform::NetworkReachability>& NetworkState()
        const = 0;
};

}  // namespace pausing
