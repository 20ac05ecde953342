/*
 * Requests the dependency check from the constructor; the answer either starts the SDK or logs an
 * error and leaves readiness false.
 */
#include "game/services/analytics/app_analytics_sdk_service.hpp"

#include <string>

#include "engine/platform/log.hpp"

namespace analytics {

AppAnalyticsSdkService::AppAnalyticsSdkService(IMobileAnalyticsSdk& sdk, lifetime::IDisposer& disposer)
    : _sdk(sdk) {
    // Tied to the disposer before the check is requested, so the guard already covers the answer
    // whenever it comes.
    _alive.EndWith(disposer);
    _sdk.CheckAndFixDependencies(_alive.Guard([this](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            InitializeSdk();
            return;
        }
        engine::platform::Log::Error(std::string("Could not resolve all mobile analytics dependencies: ") +
                                     DependencyStatusName(status));
    }));
}

void AppAnalyticsSdkService::InitializeSdk() {
    // Runs before the flag is set, so whoever sees true finds the app initialized.
    _sdk.InitializeApp();
    _initialized.SetValue(true);
    engine::platform::Log::Info("Mobile analytics initialized");
}

}  // namespace analytics
