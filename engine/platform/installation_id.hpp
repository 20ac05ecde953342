#pragma once
// A random identifier of this installation, for services that must tell one
// player's device from another's (an ad network's user id). Made on first use and
// kept in the preference store, so it stays the same from run to run; it is not
// taken from any hardware or account identifier.
#include <string>
#include <string_view>

#include "engine/platform/i_player_prefs.hpp"
#include "engine/platform/random.hpp"

namespace engine::platform {

inline constexpr std::string_view KInstallationIdKey = "InstallationId";

// 32 lowercase hex digits; written to the store (not flushed) when first made.
std::string InstallationId(IPlayerPrefs& prefs, Random& random);

}  // namespace engine::platform
