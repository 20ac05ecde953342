/*
 * Holds the chosen outcome in memory and mirrors it to the preference store, which is read once,
 * at construction; a key that was never stored reads as 0, which is Fill.
 */
#include "game/services/ads/desktop_ads_debug_switch.hpp"

namespace ads {

namespace {

// An unknown stored value means the ordinary case.
DesktopAdOutcome FromStored(int value) {
    switch (value) {
        case static_cast<int>(DesktopAdOutcome::NoFill):
            return DesktopAdOutcome::NoFill;
        case static_cast<int>(DesktopAdOutcome::DisplayFailure):
            return DesktopAdOutcome::DisplayFailure;
        default:
            return DesktopAdOutcome::Fill;
    }
}

}  // namespace

DesktopAdsDebugSwitch::DesktopAdsDebugSwitch(engine::platform::IPlayerPrefs& prefs)
    : _prefs(prefs), _outcome(FromStored(prefs.GetInt(KPreferenceKey, 0))) {}

// Takes effect in memory at once, so the next Outcome call sees it.
void DesktopAdsDebugSwitch::SetOutcome(DesktopAdOutcome outcome) {
    _outcome = outcome;
    _prefs.SetInt(KPreferenceKey, static_cast<int>(outcome));
}

}  // namespace ads
