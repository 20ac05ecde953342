#pragma once
#include <string>

#include "engine/platform/runtime_platform.hpp"
#include "game/services/ads/i_mediation_config.hpp"

namespace ads {

// The ad network's settings as the content file holds them, one unit id per
// platform; the iPhone takes the iOS ids, every other platform the Android ones.
struct MediationSettings {
    std::string sdkKey;
    bool enableRewardedAds = true;
    std::string rewardedAdUnitIdAndroid;
    std::string rewardedAdUnitIdIos;
    bool enableInterstitials = false;
    std::string interstitialAdUnitIdAndroid;
    std::string interstitialAdUnitIdIos;
    int retryInterval = 10;
};

class MediationConfig final : public IMediationConfig {
public:
    MediationConfig(MediationSettings settings, engine::platform::RuntimePlatform platform)
        : _settings(std::move(settings)), _ios(platform == engine::platform::RuntimePlatform::IPhone) {}

    bool EnableInterstitials() const override { return _settings.enableInterstitials; }
    bool EnableRewardedAds() const override { return _settings.enableRewardedAds; }
    const std::string& SdkKey() const override { return _settings.sdkKey; }
    const std::string& RewardedAdUnitId() const override {
        return _ios ? _settings.rewardedAdUnitIdIos : _settings.rewardedAdUnitIdAndroid;
    }
    const std::string& InterstitialAdUnitId() const override {
        return _ios ? _settings.interstitialAdUnitIdIos : _settings.interstitialAdUnitIdAndroid;
    }
    int RetryInterval() const override { return _settings.retryInterval; }

private:
    MediationSettings _settings;
    bool _ios;
};

}  // namespace ads
