/*
 * Returns the stored identifier if it is well formed, and otherwise draws a new one and stores it.
 */
#include "engine/platform/installation_id.hpp"

namespace engine::platform {

namespace {

constexpr int KDigits = 32;

bool IsWellFormed(std::string_view id) {
    if (id.size() != KDigits) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

std::string InstallationId(IPlayerPrefs& prefs, Random& random) {
    std::string stored = prefs.GetString(KInstallationIdKey, "");
    // A missing key fails the length check, so a first run and a damaged value take the same path.
    if (IsWellFormed(stored)) return stored;
    static constexpr char KHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(KDigits);
    // Relies on draws from 0 to 15, as KHex[16] is the terminating null.
    for (int i = 0; i < KDigits; ++i) id.push_back(KHex[random.Range(0, 16)]);
    prefs.SetString(KInstallationIdKey, id);
    return id;
}

}  // namespace engine::platform
