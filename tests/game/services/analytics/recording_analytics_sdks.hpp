#pragma once
// Test doubles of the analytics SDKs: they record every call, hold their start
// answers until a test delivers them, and can be told to fail to start.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/analytics/i_game_analytics_sdk.hpp"
#include "game/services/analytics/i_mobile_analytics_sdk.hpp"
#include "game/services/analytics/i_social_sdk.hpp"

namespace analytics {

struct RecordedEvent {
    std::string name;
    AnalyticsParameters parameters;
    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

class RecordingMobileAnalyticsSdk final : public IMobileAnalyticsSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
        _pendingAnswer = std::move(answer);
    }
    // Answers the dependency check; Available lets the SDK start.
    void AnswerDependencyCheck(DependencyStatus status) {
        if (auto answer = std::exchange(_pendingAnswer, nullptr)) answer(status);
    }
    void InitializeApp() override { ++initializeCalls; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events.push_back({name, parameters});
    }

    int initializeCalls = 0;
    std::vector<RecordedEvent> events;

private:
    std::function<void(DependencyStatus)> _pendingAnswer;
};

class RecordingSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> initCallback) override {
        ++initCalls;
        _pendingInit = std::move(initCallback);
    }
    // Finishes the pending initialisation, successfully or not.
    void CompleteInit(bool succeeded) {
        initialized = succeeded;
        if (auto callback = std::exchange(_pendingInit, nullptr)) callback();
    }
    void ActivateApp() override { ++activations; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking = enabled; }
    void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events.push_back({name, parameters});
    }

    bool initialized = false;
    int initCalls = 0;
    int activations = 0;
    std::optional<bool> advertiserTracking;
    std::vector<RecordedEvent> events;

private:
    std::function<void()> _pendingInit;
};

class RecordingGameAnalyticsSdk final : public IGameAnalyticsSdk {
public:
    void Start() override { ++starts; }
    int starts = 0;
};

}  // namespace analytics
