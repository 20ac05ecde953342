#pragma once
#include "engine/platform/runtime_platform.hpp"

namespace engine::platform {

// What the game may branch on about the device; injected so tests can take every
// platform's path.
class IPlatformInfo {
public:
    virtual ~IPlatformInfo() = default;
    virtual RuntimePlatform Platform() const = 0;
    virtual bool IsDebugBuild() const = 0;
};

}  // namespace engine::platform
