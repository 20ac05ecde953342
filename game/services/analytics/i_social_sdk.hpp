#pragma once
// Behind this interface of ours stands an outside SDK; there is a desktop stand-in
// and a recording double for tests. Completions arrive on the main thread.
#include <functional>
#include <string>

#include "game/services/analytics/analytics_values.hpp"

namespace analytics {

// The social SDK's app events.
class ISocialSdk {
public:
    static constexpr const char* KLevelAchievedEvent = "LevelAchieved";
    static constexpr const char* KLevelParameter = "Level";
    static constexpr const char* KContentViewEvent = "ContentView";
    static constexpr const char* KContentTypeParameter = "ContentType";

    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> initCallback) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace analytics
