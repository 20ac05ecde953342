#pragma once
// The ad network as the game uses it: one rewarded and one interstitial ad unit.
// Implementations deliver every event on the main loop in a later frame, never
// inside the call that caused it.
#include <string>

#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace ads {

enum class AdKind { Rewarded, Interstitial };

struct AdError {
    std::string unitId;
    std::string code;  // the network's name of the error code
    std::string message;
};

struct AdReward {
    std::string unitId;
    std::string text;  // the network's description of the reward
};

// The events of one ad kind. The network pushes, the adapter subscribes.
struct MediationAdEvents {
    engine::rx::Subject<std::string> loaded;  // unit id
    engine::rx::Subject<AdError> loadFailed;
    engine::rx::Subject<AdError> displayFailed;
    engine::rx::Subject<std::string> displayed;
    engine::rx::Subject<std::string> clicked;
    engine::rx::Subject<std::string> hidden;
    engine::rx::Subject<AdReward> rewardReceived;  // rewarded kind only
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual engine::rx::Observable<engine::rx::Unit> SdkInitialized() const = 0;

    virtual void LoadAd(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsAdReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void ShowAd(AdKind kind, const std::string& unitId) = 0;
    virtual MediationAdEvents& Events(AdKind kind) = 0;
};

}  // namespace ads
