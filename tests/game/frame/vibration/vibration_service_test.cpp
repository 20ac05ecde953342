/*
 * Checks when a vibration request reaches the plugin and with which values. The fixture builds the
 * service over a real preference store in a scratch folder, a config and a recording plugin, and
 * the tests then read the plugin's recorded calls. Platform and stored switch together decide
 * whether a tick goes out, while the config supplies its duration and amplitude. The last test
 * skips the fixture and goes through the installer and a container down to a recording motor.
 */
#include "game/frame/vibration/vibration_service.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/di/di.hpp"
#include "engine/platform/platform_info.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/recording_vibrator.hpp"
#include "game/frame/vibration/recording_vibration_plugin.hpp"
#include "game/frame/vibration/vibration_installer.hpp"

using engine::platform::PlatformInfo;
using engine::platform::RuntimePlatform;
using vibration::RecordingVibrationPlugin;
using vibration::VibrationConfig;
using vibration::VibrationService;

namespace {

// Members are initialised in declaration order, and that order matters here: the folder is emptied
// before prefs opens it.
class VibrationServiceTest : public ::testing::Test {
protected:
    // Replaces the service and platform of an earlier call, so a reference returned before is no
    // longer valid. Switch, config and plugin records carry over, as they live in the fixture.
    VibrationService& Make(RuntimePlatform platform) {
        this->platform.emplace(platform, false);
        service.emplace(config, prefs, *this->platform, plugin);
        service->Initialize();
        return *service;
    }

    // Emptied before the store reads it; one per test, since tests run in parallel processes.
    struct FreshFolder {
        // The path has its default initialiser, which runs before this body although it is written
        // below it.
        FreshFolder() { std::filesystem::remove_all(path); }
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "fernwick_vibration_test" /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
    } folder;
    engine::platform::PlayerPrefs prefs{folder.path};
    VibrationConfig config;
    RecordingVibrationPlugin plugin;
    std::optional<PlatformInfo> platform;
    // Declared last and so destroyed first, while the objects handed to it still exist.
    std::optional<VibrationService> service;
};

TEST_F(VibrationServiceTest, TicksOnlyOnAndroidAndOnlyWhileTheSwitchIsOn) {
    struct Case {
        RuntimePlatform platform;
        std::optional<int> stored;  // nothing: never set
        bool ticks;
    };
    // An unset switch counts as on, as does a non-zero value such as 7; 0 turns it off. Outside
    // Android the stored value makes no difference.
    for (const Case& c : {Case{RuntimePlatform::Android, std::nullopt, true}, Case{RuntimePlatform::Android, 1, true},
                          Case{RuntimePlatform::Android, 7, true}, Case{RuntimePlatform::Android, 0, false},
                          Case{RuntimePlatform::IPhone, 1, false}, Case{RuntimePlatform::Desktop, std::nullopt, false},
                          Case{RuntimePlatform::Desktop, 0, false}}) {
        // Assigning into the same object clears the records.
        plugin = {};
        // Without this, the Desktop case with nothing stored would still find the 1 left by the
        // iPhone case.
        prefs.DeleteKey(VibrationService::KVibrationPlayerPrefKey);
        if (c.stored) prefs.SetInt(VibrationService::KVibrationPlayerPrefKey, *c.stored);
        auto& haptics = Make(c.platform);
        haptics.Vibrate();
        EXPECT_EQ(plugin.Calls().size(), c.ticks ? 1u : 0u)
            << static_cast<int>(c.platform) << " " << c.stored.value_or(-1);
        // On Android the plugin is initialised even when the switch is off, so turning it on later
        // needs no new setup.
        EXPECT_EQ(plugin.InitializeCount(), c.platform == RuntimePlatform::Android ? 1 : 0);
    }
}

TEST_F(VibrationServiceTest, EachTickReadsTheConfigAsItIsThen) {
    auto& haptics = Make(RuntimePlatform::Android);
    haptics.Vibrate();
    config.SetVibrateDuration(30);
    config.SetVibrateAmplitude(200);
    haptics.Vibrate();
    // The untouched config gives 4 and -1. The second tick shows 30 and 200 without another
    // Initialize, so the values must not be cached at start.
    EXPECT_EQ(plugin.Calls(), (std::vector<RecordingVibrationPlugin::Call>{{4, -1}, {30, 200}}));
}

TEST_F(VibrationServiceTest, TheSwitchIsStoredWithoutFlushingTheStore) {
    auto& haptics = Make(RuntimePlatform::Android);
    EXPECT_TRUE(haptics.VibrationEnabled());
    haptics.SetVibrationEnabled(false);
    EXPECT_FALSE(haptics.VibrationEnabled());
    // The fallback 1 is the opposite of the expected 0, so a missing key would fail here. The key
    // is spelled out to pin the name under which players' choices are stored.
    EXPECT_EQ(prefs.GetInt("VibrationEnabled", 1), 0);
    EXPECT_FALSE(std::filesystem::exists(prefs.File()));
    haptics.Vibrate();
    haptics.SetVibrationEnabled(true);
    EXPECT_EQ(prefs.GetInt("VibrationEnabled", 0), 1);
    haptics.Vibrate();
    // The request made while the switch was off is dropped, not held back until it is on again.
    EXPECT_EQ(plugin.Calls().size(), 1u);
}

TEST_F(VibrationServiceTest, TheHapticStyleStartsAsSelection) {
    auto& haptics = Make(RuntimePlatform::IPhone);
    EXPECT_EQ(haptics.GetVibrationType(), vibration::VibrationType::Selection);
    haptics.SetVibrationType(vibration::VibrationType::Heavy);
    EXPECT_EQ(haptics.GetVibrationType(), vibration::VibrationType::Heavy);
}

TEST(VibrationInstallerTest, TheBoundServiceTicksTheDeviceMotorOnAndroid) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "fernwick_vibration_installer_test";
    std::filesystem::remove_all(folder);
    auto vibrator = std::make_shared<engine::platform::RecordingVibrator>();
    auto context = engine::di::Context::CreateRoot();
    // The motor, platform and preferences are bound before Start, and the test keeps its own
    // pointer to the motor to read the calls afterwards.
    context->BindInstance(vibrator).As<engine::platform::IVibrator>();
    context->BindInstance(std::make_shared<PlatformInfo>(RuntimePlatform::Android, false))
        .As<engine::platform::IPlatformInfo>();
    context->BindInstance(std::make_shared<engine::platform::PlayerPrefs>(folder)).As<engine::platform::IPlayerPrefs>();
    vibration::VibrationInstaller().InstallBindings(*context);
    context->Start();
    context->Resolve<vibration::IVibrationService>()->Vibrate();
    // 4 is the config's default duration, as in the fixture test above.
    EXPECT_EQ(vibrator->Calls(), std::vector<int>{4});
    context->End();
}

}  // namespace
