#pragma once
#include <memory>

#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/services/analytics/i_app_analytics_sdk_service.hpp"
#include "game/services/analytics/i_mobile_analytics_sdk.hpp"

namespace analytics {

// Starts the mobile-analytics SDK as soon as it is made: the SDK checks its
// dependencies first and starts only when all are there; otherwise it stays off for
// the whole run.
class AppAnalyticsSdkService final : public IAppAnalyticsSdkService {
public:
    AppAnalyticsSdkService(IMobileAnalyticsSdk& sdk, lifetime::IDisposer& disposer);
    AppAnalyticsSdkService(const AppAnalyticsSdkService&) = delete;
    AppAnalyticsSdkService& operator=(const AppAnalyticsSdkService&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const override { return _initialized; }

private:
    void InitializeSdk();

    IMobileAnalyticsSdk& _sdk;
    engine::rx::ReactiveProperty<bool> _initialized{false};
    // Ends with the game context, so a late dependency answer is ignored.
    lifetime::AliveToken _alive;
};

}  // namespace analytics
