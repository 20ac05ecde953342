#pragma once
#include "engine/platform/i_platform_info.hpp"

namespace engine::platform {

class PlatformInfo final : public IPlatformInfo {
public:
    // The platform this program was built for, and whether it is a debug build.
    PlatformInfo();
    PlatformInfo(RuntimePlatform platform, bool debugBuild) : _platform(platform), _debugBuild(debugBuild) {}

    RuntimePlatform Platform() const override { return _platform; }
    bool IsDebugBuild() const override { return _debugBuild; }

private:
    RuntimePlatform _platform;
    bool _debugBuild;
};

}  // namespace engine::platform
