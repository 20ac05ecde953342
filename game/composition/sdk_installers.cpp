/*
 * Pairs analytics and ads with callbacks that each construct the real installer only when handed a
 * context to install it into.
 */
#include "game/composition/sdk_installers.hpp"

#include "game/services/ads/ads_installer.hpp"
#include "game/services/analytics/analytics_installer.hpp"

namespace composition {

SdkInstallers SdkInstallers::Device() {
    // The braces fill the struct by position, so analytics must stay first and ads second.
    return {[](engine::di::Context& context) { context.Install(analytics::AnalyticsInstaller()); },
            [](engine::di::Context& context) { context.Install(ads::AdsInstaller()); }};
}

}  // namespace composition
