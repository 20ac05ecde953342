#pragma once
// How the desktop stand-in of the ad network answers the next loads and shows,
// so every path of the game's ads can be tried by hand. Kept in the preference
// store under "DesktopAds.Outcome" (0 fill, 1 no fill, 2 display failure).
#include <string_view>

#include "engine/platform/i_player_prefs.hpp"

namespace ads {

enum class DesktopAdOutcome {
    Fill = 0,            // loads fill, shows display
    NoFill = 1,          // loads fail with no fill
    DisplayFailure = 2,  // loads fill, shows fail to display
};

class DesktopAdsDebugSwitch final {
public:
    static constexpr std::string_view KPreferenceKey = "DesktopAds.Outcome";

    explicit DesktopAdsDebugSwitch(engine::platform::IPlayerPrefs& prefs);

    DesktopAdOutcome Outcome() const { return _outcome; }
    void SetOutcome(DesktopAdOutcome outcome);

private:
    engine::platform::IPlayerPrefs& _prefs;
    DesktopAdOutcome _outcome;
};

}  // namespace ads
