/*
 * Answers the dependency check on the spot and turns each logged event into an append to an event
 * file, marked "mobile".
 */
#pragma once
#include "game/services/analytics/analytics_event_file.hpp"
#include "game/services/analytics/i_mobile_analytics_sdk.hpp"

namespace analytics {

// The mobile-analytics SDK on the desktop: its dependencies are always there.
class DesktopMobileAnalyticsSdk final : public IMobileAnalyticsSdk {
public:
    explicit DesktopMobileAnalyticsSdk(const AnalyticsEventFile& file) : _file(file) {}

    // The answer runs inside this call, before it returns, so a caller must have its own state
    // ready first.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
        answer(DependencyStatus::Available);
    }
    void InitializeApp() override {}
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        _file.Append("mobile", name, parameters);
    }

private:
    const AnalyticsEventFile& _file;
};

}  // namespace analytics
