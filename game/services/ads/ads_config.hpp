#pragma once

namespace ads {

// The facade's settings.
class AdsConfig final {
public:
    AdsConfig() = default;
    explicit AdsConfig(float intervalBetweenInterstitialsInSeconds)
        : _intervalBetweenInterstitialsInSeconds(intervalBetweenInterstitialsInSeconds) {}

    // The wait after an interstitial before the next one is due.
    float IntervalBetweenInterstitialsInSeconds() const { return _intervalBetweenInterstitialsInSeconds; }

private:
    float _intervalBetweenInterstitialsInSeconds = 60;
};

}  // namespace ads
