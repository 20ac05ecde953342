/*
 * Fixes the platform and build kind at compile time from predefined macros, as the default
 * constructor's values.
 */
#include "engine/platform/platform_info.hpp"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine::platform {

namespace {

// TARGET_OS_IPHONE comes from TargetConditionals.h; without that include it would count as 0 and
// select Desktop.
constexpr RuntimePlatform kBuiltFor =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    RuntimePlatform::IPhone;
#else
    RuntimePlatform::Desktop;
#endif

#if defined(NDEBUG)
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

PlatformInfo::PlatformInfo() : PlatformInfo(kBuiltFor, kDebugBuild) {}

}  // namespace engine::platform
