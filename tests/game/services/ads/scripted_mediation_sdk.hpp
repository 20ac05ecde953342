/*
 * Loads and shows are tied together by one set of ready ads, keyed by kind and unit id. Fill puts
 * a pair in and raises the loaded event, IsAdReady looks it up, and ShowAd takes it out, so
 * another show needs another Fill. LoadAd just lengthens a list, which leaves the test to decide
 * whether a load succeeds.
 */
#pragma once
// The ad network as a test scripts it: calls are recorded, and nothing happens
// until the test delivers an event, as the network would on a later frame.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/services/ads/i_mediation_sdk.hpp"

namespace ads::testing {

class ScriptedMediationSdk final : public IMediationSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override { ++initializeCalls; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetHasUserConsent(bool consent) override { userConsent = consent; }
    engine::rx::Observable<engine::rx::Unit> SdkInitialized() const override { return _started.AsObservable(); }

    void LoadAd(AdKind kind, const std::string& unitId) override { loads.emplace_back(kind, unitId); }
    bool IsAdReady(AdKind kind, const std::string& unitId) const override { return ready.contains({kind, unitId}); }
    void ShowAd(AdKind kind, const std::string& unitId) override {
        // Recorded even when the pair is not ready; the erase then does nothing.
        shows.emplace_back(kind, unitId);
        ready.erase({kind, unitId});
    }
    MediationAdEvents& Events(AdKind kind) override { return _events[kind]; }

    // Scripted events.
    void Start() {
        // Set before the event, so a subscriber that asks IsInitialized already gets true.
        initialized = true;
        _started.OnNext(engine::rx::Unit{});
    }
    void Fill(AdKind kind, const std::string& unitId) {
        // Ready before the event, so a loaded handler can check and show the ad at once.
        ready.insert({kind, unitId});
        Events(kind).loaded.OnNext(unitId);
    }
    int LoadsOf(AdKind kind) const {
        int count = 0;
        for (const auto& load : loads) count += load.first == kind ? 1 : 0;
        return count;
    }

    bool initialized = false;
    int initializeCalls = 0;
    std::string sdkKey;
    std::string userId;
    // Empty until consent is passed on, which tells "never set" from a refusal.
    std::optional<bool> userConsent;
    std::vector<std::pair<AdKind, std::string>> loads;
    std::vector<std::pair<AdKind, std::string>> shows;
    std::set<std::pair<AdKind, std::string>> ready;

private:
    engine::rx::Subject<engine::rx::Unit> _started;
    std::map<AdKind, MediationAdEvents> _events;
};

}  // namespace ads::testing
