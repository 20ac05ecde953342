#pragma once

namespace engine::platform {

// How the device reaches the internet.
enum class NetworkReachability { None = 0, Carrier = 1, LocalAreaNetwork = 2 };

}  // namespace engine::platform
