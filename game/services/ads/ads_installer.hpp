#pragma once
#include "engine/di/installer.hpp"

namespace ads {

// The game context's ads: the desktop stand-in of the ad network with its debug
// switch, then MediationSdkService, MediationInterstitialAdsService,
// MediationRewardedAdsService and AdsService, each under its interfaces.
class AdsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace ads
