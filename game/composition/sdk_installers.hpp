#pragma once
// The game context's installers that talk to the device's SDKs: analytics (the
// analytics and social SDKs) and ads (the mediation SDK). The game installs the
// real ones; a headless test of the whole game hands in doubles, and everything
// else it runs is the game's own.
#include <functional>

#include "engine/di/context.hpp"

namespace composition {

struct SdkInstallers {
    using Install = std::function<void(engine::di::Context&)>;

    // Binds IAnalyticsService and what analytics builds on.
    Install analytics;
    // Binds IAdsService and the ad services behind it.
    Install ads;

    static SdkInstallers Device();
};

}  // namespace composition
