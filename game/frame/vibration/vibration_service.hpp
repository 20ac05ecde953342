#pragma once
#include <string_view>

#include "engine/di/initializable.hpp"
#include "engine/platform/i_platform_info.hpp"
#include "engine/platform/i_player_prefs.hpp"
#include "game/frame/vibration/i_vibration_plugin.hpp"
#include "game/frame/vibration/i_vibration_service.hpp"
#include "game/frame/vibration/vibration_config.hpp"

namespace vibration {

// Ticks through the plug-in on Android only, and only while the player's switch
// ("VibrationEnabled" in the preference store: nonzero or absent is on) is on.
// The tick's length and strength are read from the config at every tick.
class VibrationService final : public IVibrationService, public engine::di::IInitializable {
public:
    static constexpr std::string_view KVibrationPlayerPrefKey = "VibrationEnabled";

    VibrationService(const VibrationConfig& config, engine::platform::IPlayerPrefs& prefs,
                     const engine::platform::IPlatformInfo& platform, IVibrationPlugin& plugin)
        : _config(config), _prefs(prefs), _platform(platform), _plugin(plugin) {}

    // Starts the plug-in on Android.
    void Initialize() override;

    bool VibrationEnabled() const override { return _prefs.GetInt(KVibrationPlayerPrefKey, 1) != 0; }
    void SetVibrationEnabled(bool enabled) override { _prefs.SetInt(KVibrationPlayerPrefKey, enabled ? 1 : 0); }
    void Vibrate() override;
    VibrationType GetVibrationType() const override { return _vibrationType; }
    void SetVibrationType(VibrationType type) override { _vibrationType = type; }

private:
    bool OnAndroid() const { return _platform.Platform() == engine::platform::RuntimePlatform::Android; }

    const VibrationConfig& _config;
    engine::platform::IPlayerPrefs& _prefs;
    const engine::platform::IPlatformInfo& _platform;
    IVibrationPlugin& _plugin;
    VibrationType _vibrationType = VibrationType::Selection;
};

}  // namespace vibration
