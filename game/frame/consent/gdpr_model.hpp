#pragma once
#include <functional>
#include <string_view>

#include "engine/platform/i_player_prefs.hpp"
#include "engine/rx/subject.hpp"
#include "game/frame/consent/i_gdpr_model.hpp"

namespace consent {

// The consent flag in the preference store: an integer, given when above 0, absent
// meaning not given; written as 1 or 0 and flushed at once, so an accepted notice
// is never asked again.
class GdprModel final : public IGdprModel {
public:
    static constexpr std::string_view KGdprConsentProvided = "GdprConsentProvided";

    explicit GdprModel(engine::platform::IPlayerPrefs& prefs) : _prefs(prefs) {}

    bool GdprConsentProvided() const override { return GetBoolPref(_prefs, KGdprConsentProvided, false); }
    void SetGdprConsentProvided(bool provided) override { SetBoolPref(_prefs, KGdprConsentProvided, provided); }

    // Pushing an action opens the consent popup, which runs it once consent is given.
    engine::rx::Subject<std::function<void()>>& OpenPopupSubject() { return _openPopupSubject; }

    static bool GetBoolPref(const engine::platform::IPlayerPrefs& prefs, std::string_view name, bool defaultValue);
    static void SetBoolPref(engine::platform::IPlayerPrefs& prefs, std::string_view name, bool value);
    static void SetIntPref(engine::platform::IPlayerPrefs& prefs, std::string_view name, int value);

private:
    engine::platform::IPlayerPrefs& _prefs;
    engine::rx::Subject<std::function<void()>> _openPopupSubject;
};

}  // namespace consent
