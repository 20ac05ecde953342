#pragma once
#include <string>

namespace ads {

// The ad network's settings for the platform the game runs on.
class IMediationConfig {
public:
    virtual ~IMediationConfig() = default;
    virtual bool EnableInterstitials() const = 0;
    virtual bool EnableRewardedAds() const = 0;
    virtual const std::string& SdkKey() const = 0;
    virtual const std::string& RewardedAdUnitId() const = 0;
    virtual const std::string& InterstitialAdUnitId() const = 0;
    // Seconds before a failed load is tried again.
    virtual int RetryInterval() const = 0;
};

}  // namespace ads
