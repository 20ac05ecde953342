/*
 * Starts from the device's current reachability and derives the connected flag from it, so both
 * values are usable before the first tick.
 */
#include "game/frame/pause/network_connection_service.hpp"

namespace pausing {

using engine::platform::NetworkReachability;

NetworkConnectionService::NetworkConnectionService(const engine::platform::NetworkState& device)
    : _device(device),
      _networkState(device.Reachability().Value()),
      _isConnected(engine::rx::Select(_networkState, [](NetworkReachability reachability) {
          return reachability != NetworkReachability::None;
      })) {}

}  // namespace pausing
