#include "game/frame/consent/gdpr_model.hpp"

namespace consent {

bool GdprModel::GetBoolPref(const engine::platform::IPlayerPrefs& prefs, std::string_view name, bool defaultValue) {
    return prefs.GetInt(name, defaultValue ? 1 : 0) > 0;
}

void GdprModel::SetBoolPref(engine::platform::IPlayerPrefs& prefs, std::string_view name, bool value) {
    SetIntPref(prefs, name, value ? 1 : 0);
}

void GdprModel::SetIntPref(engine::platform::IPlayerPrefs& prefs, std::string_view name, int value) {
    prefs.SetInt(name, value);
    // A failed flush is logged by the store and stays pending for its next save.
    prefs.Save();
}

}  // namespace consent
