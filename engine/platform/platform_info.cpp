#include "engine/platform/platform_info.hpp"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine::platform {

namespace {

constexpr RuntimePlatform kBuiltFor =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    RuntimePlatform::IPhone;
#else
    RuntimePlatform::Desktop;
#endif

// A debug build is one that carries the debug tools (see the top CMakeLists.txt).
#if defined(FERNWICK_DEBUG_TOOLS)
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

}  // namespace

PlatformInfo::PlatformInfo() : PlatformInfo(kBuiltFor, kDebugBuild) {}

}  // namespace engine::platform
