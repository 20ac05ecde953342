/*
 * Keeps a started flag and appends activation, tracking and app events to an event file, all
 * marked "social".
 */
#pragma once
#include "game/services/analytics/analytics_event_file.hpp"
#include "game/services/analytics/i_social_sdk.hpp"

namespace analytics {

// The social SDK on the desktop: starts at once and stays started for the run.
class DesktopSocialSdk final : public ISocialSdk {
public:
    explicit DesktopSocialSdk(const AnalyticsEventFile& file) : _file(file) {}

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> initCallback) override {
        // The flag is set before the callback, which runs inside this call: SocialSdkService asks
        // IsInitialized() there and would otherwise log a failure.
        _initialized = true;
        initCallback();
    }
    void ActivateApp() override { _file.Append("social", "ActivateApp", {}); }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        // The flag is stored as a number: true becomes 1, false 0.
        _file.Append("social", "AdvertiserTracking", {{"Enabled", int64_t{enabled}}});
    }
    void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        _file.Append("social", name, parameters);
    }

private:
    const AnalyticsEventFile& _file;
    bool _initialized = false;
};

}  // namespace analytics
