/*
 * Drives the settings popup by simulated clicks and checks what reaches the audio and vibration
 * switches and the link opener. The fixture builds the real model and controller over one
 * SwitchLog and a recording opener, so the effects of a click can be read back as ordered text. A
 * test first calls OpenedView, which sends the model's open command and runs the tweens, then
 * clicks controls in the view and compares the lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/platform/recording_link_opener.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/pause/pause_service.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/services/settings/settings_model.hpp"
#include "game/services/settings/settings_popup_controller.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/test_links.hpp"

namespace settings {
namespace {

using engine::platform::RuntimePlatform;

// Writes every click and switch into one list, so their order shows.
class SwitchLog final : public audio::IAudioService, public vibration::IVibrationService {
public:
    void SetMuteAll(bool) override {}
    bool MusicEnabled() const override { return music; }
    // The assignment is also the argument, so the flag is stored before the entry is written:
    // SetMusicEnabled(false) leaves music false and appends "music off".
    void SetMusicEnabled(bool enabled) override { Record("music", music = enabled); }
    bool SfxEnabled() const override { return sfx; }
    void SetSfxEnabled(bool enabled) override { Record("sfx", sfx = enabled); }
    void PlayConnectSelectSfx(int) override {}
    void PlayButtonClickSfx() override { events.emplace_back("click"); }
    void PlayConnectCombineSfx() override {}
    void PlayElementEvolveSfx() override {}
    void PlayWinLevelSfx() override {}
    void PlayOrganizeBoosterSfx() override {}
    void PlayEvolveBoosterSfx() override {}
    void PlayCombineBoosterSfx() override {}
    void PlayReceivedItemSfx() override {}
    void PlayParticleHitSfx() override {}
    void PlayUpgradeReadySfx() override {}
    void PlayUpgradeApplySfx() override {}

    bool VibrationEnabled() const override { return vibration; }
    void SetVibrationEnabled(bool enabled) override { Record("vibration", vibration = enabled); }
    void Vibrate() override {}
    vibration::VibrationType GetVibrationType() const override { return vibration::VibrationType::Selection; }
    void SetVibrationType(vibration::VibrationType) override {}

    // Music starts on and the other two off, so a popup showing one fixed state for all three
    // would fail the first test.
    bool sfx = false;
    bool music = true;
    bool vibration = false;
    std::vector<std::string> events;

private:
    void Record(const char* name, bool on) { events.push_back(std::string(name) + (on ? " on" : " off")); }
};

struct DesktopPlatform final : engine::platform::IPlatformInfo {
    RuntimePlatform Platform() const override { return RuntimePlatform::Desktop; }
    bool IsDebugBuild() const override { return false; }
};

class SettingsPopupTest : public ::testing::Test {
protected:
    SettingsPopupTest() {
        // The aliasing shared_ptr has no owner behind it: it points at the static kit and never
        // deletes it.
        context->BindInstance(std::shared_ptr<engine::assets::ArtKit>(std::shared_ptr<void>(), &Art())).AsSelf();
        views::BindViewTemplate<SettingsPopupView>(*context, views);
        pause.Initialize();
        controller.Initialize();
    }

    SettingsPopupView& OpenedView() {
        model.OpenSettingsCommand().OnNext({});
        // Twenty steps of 0.05 give the tweens 1.0 in total, while the first argument stays 0.
        for (int i = 0; i < 20; ++i) tweens.Update(0, 0.05);
        return ViewOf();
    }
    // Both results are dereferenced unchecked, so the view must already exist under views.
    SettingsPopupView& ViewOf() { return *views::ViewOf<SettingsPopupView>(*views->Find("SettingsPopupView")); }

    static void Flip(engine::ui::Toggle& toggle) { popups::testing::Click(toggle); }

    static engine::assets::ArtKit& Art() {
        static engine::assets::ArtKit kit;
        return kit;
    }

    // Members are built in this order and destroyed in reverse, so what the controller refers to
    // must be declared above it.
    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> views = engine::scene::Node::Create("views");
    engine::loop::GameTime time;
    lifetime::Disposer disposer;
    pausing::PauseService pause{disposer, time};
    popups::PopupService popups{disposer};
    engine::tween::TweenManager tweens;
    SwitchLog log;
    engine::platform::RecordingLinkOpener opener;
    links::LinksConfig config = test_support::TestLinks();
    DesktopPlatform platform;
    links::AppStoreHelper appStore{config, platform, opener};
    links::EmailUtility email{opener};
    SettingsModel model{disposer};
    // Must stay above cameraNode, whose initializer sets it; declared below, its own nullptr would
    // overwrite the pointer before the controller dereferences it.
    controls::OverlayCameraView* overlay = nullptr;
    std::shared_ptr<engine::scene::Node> cameraNode = [this] {
        auto node = engine::scene::Node::Create("OverlayCameraView");
        overlay = &node->AddComponent<controls::OverlayCameraView>(node->AddComponent<engine::scene::Camera>());
        return node;
    }();
    // Built before the constructor body binds the view template, hence the Lazy view. The log goes
    // in twice, so clicks and switch changes share one list.
    SettingsPopupController controller{{engine::di::Lazy<SettingsPopupView>(*context), pause, log, popups, disposer,
                                        tweens},
                                       model,
                                       log,
                                       *overlay,
                                       {config, appStore, email, opener}};
};

TEST_F(SettingsPopupTest, TheSwitchesShowTheStoredValuesAndEachFlipClicksBeforeItApplies) {
    auto& view = OpenedView();
    EXPECT_FALSE(view.SoundToggle().isOn.Value());
    EXPECT_TRUE(view.MusicToggle().isOn.Value());
    EXPECT_FALSE(view.VibrationToggle().isOn.Value());
    // Opening must only show the stored values: a write back to the services or a click sound
    // would leave an entry here.
    EXPECT_TRUE(log.events.empty());

    Flip(view.SoundToggle());
    Flip(view.MusicToggle());
    Flip(view.VibrationToggle());
    // A second flip of the same switch covers the way back: sfx was false, became true and ends
    // false.
    Flip(view.SoundToggle());
    EXPECT_EQ(log.events, (std::vector<std::string>{"click", "sfx on", "click", "music off", "click", "vibration on",
                                                    "click", "sfx off"}));
    EXPECT_EQ(view.Canvas()->GetCamera(), overlay->GetCamera());
}

TEST_F(SettingsPopupTest, TheLinkButtonsOpenTheirLinksAndLeaveThePopupOpen) {
    auto& view = OpenedView();
    popups::testing::Click(view.PrivacyPolicyButton());
    popups::testing::Click(view.RateUsButton());
    popups::testing::Click(view.FeedbackButton());
    // The order follows the clicks. The mail body is percent-encoded: %20 is a space, %3F a
    // question mark and %0A the closing line break.
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{
                                   "https://fernwick.example/privacy",
                                   "https://store.example/?id=com.fernwick.game",
                                   "mailto:feedback@fernwick.example?subject=Feedback&body="
                                   "How%20do%20you%20like%20Fernwick%3F%20Send%20us%20your%20feedback%3F%0A",
                               }));
    EXPECT_EQ(log.events, (std::vector<std::string>{"click", "click", "click"}));
    EXPECT_TRUE(view.Visible());
    EXPECT_EQ(controller.State(), popups::PopupState::Open);
}

TEST_F(SettingsPopupTest, ReopeningKeepsTheSwitchesAsThePlayerLeftThem) {
    auto& view = OpenedView();
    Flip(view.MusicToggle());
    popups::testing::Click(*view.CloseButton());
    // Closing gets the same 1.0 of tween time before the view is expected to be hidden.
    for (int i = 0; i < 20; ++i) tweens.Update(0, 0.05);
    EXPECT_FALSE(view.Visible());
    // Sends the open command again; music began true and was flipped once, so toggle and service
    // must both read false.
    EXPECT_FALSE(OpenedView().MusicToggle().isOn.Value());
    EXPECT_FALSE(log.music);
}

}  // namespace
}  // namespace settings
