#pragma once
// The ad settings shipped in "ads.json":
//   {"mediation": {"sdkKey": "...", "enableRewardedAds": true,
//                  "rewardedAdUnitIdAndroid": "...", "rewardedAdUnitIdIos": "...",
//                  "enableInterstitials": false,
//                  "interstitialAdUnitIdAndroid": "...", "interstitialAdUnitIdIos": "...",
//                  "retryInterval": 10},
//    "intervalBetweenInterstitialsInSeconds": 60}
// A missing key keeps its code default. A file that cannot be read is logged once
// and gives the code defaults, whose empty unit ids keep every ad from loading.
#include <filesystem>
#include <string>

#include "game/services/ads/ads_config.hpp"
#include "game/services/ads/mediation_config.hpp"

namespace ads {

struct AdsContent {
    static constexpr const char* KFileName = "ads.json";

    MediationSettings mediation;
    AdsConfig ads;

    static AdsContent Load(const std::filesystem::path& file);
    // Throws std::runtime_error naming the field that is not of its type.
    static AdsContent Parse(const std::string& text);
};

}  // namespace ads
