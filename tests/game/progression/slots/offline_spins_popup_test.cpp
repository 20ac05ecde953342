#include "game/progression/slots/offline_spins_popup_controller.hpp"

#include <gtest/gtest.h>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/scene/camera.hpp"
#include "engine/time/fake_clock.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/progression/slots/spin_timer_model.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/game/progression/slots/slots_fixture.hpp"
#include "tests/support/answering_ads.hpp"
#include "tests/support/counting_savegame_service.hpp"
#include "tests/support/overlay_camera.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/shared_art_kit.hpp"
#include "tests/support/switchable_pause.hpp"

namespace slots::testing {
namespace {

using engine::time::DateTime;
using engine::time::TimeSpan;
using popups::PopupState;
using tutorial::TutorialProgressType;

const DateTime KNow(2026, 3, 14, 12, 0, 0, engine::time::DateTimeKind::Utc);

// The gameplay scene's spin timer and offline spins popup over a Slots record saved
// `away` before now, with the slots tutorial in `tutorialState`.
class OfflinePopupHarness : public SlotsFixture {
public:
    OfflinePopupHarness(uint32_t spins, TimeSpan away, TutorialProgressType tutorialState) {
        savegame.Slots.Spins = spins;
        savegame.Slots.SpinTimerStartTime = KNow - away;
        savegame.Tutorial.SlotsTutorial = static_cast<int>(tutorialState);
        context->Bind<OfflineSpinsPopupView>([this](engine::di::Context&) {
            root = OfflineSpinsPopupView::Create(*test_support::SharedArtKit());
            root->SetActive(false);
            return views::ViewOf<OfflineSpinsPopupView>(*root);
        }).AsSelf();
        Start();
        timer.emplace(*persistence, broker, ads, clock, scheduler, appPause.AsObservable(), disposer);
        popup.emplace(engine::di::Lazy<OfflineSpinsPopupView>(*context), pause, audio, popupService, disposer, tweens,
                      OfflineSpinsPopupController::Services{*timer, overlay, savegameService, *tutorial, scheduler});
        popup->Initialize();
        disposer.Add(popupService.PopupOpen().Subscribe([this](std::type_index) { ++opened; }));
    }

    // Frames of a twentieth of a second, while the game may be paused.
    void Advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            time.BeginFrame(0.05);
            scheduler.RunUpdate();
            tweens.Update(0, 0.05);
        }
    }
    std::string SpinsText() { return root->Find("Content/spinsText")->GetComponent<engine::ui::Text>()->GetText(); }
    OfflineSpinsPopupView& View() { return popup->View(); }

    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> root;
    test_support::OverlayCamera overlayCamera;
    controls::OverlayCameraView& overlay = overlayCamera.view;
    engine::time::FakeClock clock{KNow};
    engine::rx::MessageBroker broker;
    test_support::AnsweringAds ads;
    engine::rx::Subject<bool> appPause;
    test_support::SwitchablePause pause{false};
    test_support::RecordingAudioService audio;
    test_support::CountingSavegameService savegameService{savegame};
    popups::PopupService popupService{disposer};
    engine::tween::TweenManager tweens;
    std::optional<SpinTimerModel> timer;
    std::optional<OfflineSpinsPopupController> popup;
    int opened = 0;
};

TEST(OfflineSpinsPopupTest, SpinsEarnedAwayOpenThePopupAFrameLaterOnceTheSlotsTutorialIsFinished) {
    OfflinePopupHarness harness(7, TimeSpan::FromMinutes(5 * 60 + 20), TutorialProgressType::Finished);
    EXPECT_EQ(harness.opened, 0);
    harness.Advance(0.05);
    EXPECT_EQ(harness.opened, 1);
    EXPECT_TRUE(harness.pause.Paused().Value());
    EXPECT_EQ(harness.SpinsText(), "+3 Spins");

    OfflinePopupHarness during(7, TimeSpan::FromHours(3), TutorialProgressType::InProgress);
    during.Advance(1);
    EXPECT_EQ(during.opened, 0) << "offline spins wait while the slots tutorial runs";
    EXPECT_EQ(during.savegame.Slots.OfflineSpins, 3);
}

TEST(OfflineSpinsPopupTest, WhileOpenANewCountOnlyChangesTheTextAndTakingPaysWhatItShows) {
    OfflinePopupHarness harness(5, TimeSpan::FromHours(2), TutorialProgressType::Finished);
    harness.Advance(0.6);
    ASSERT_EQ(harness.popup->State(), PopupState::Open);
    harness.appPause.OnNext(true);
    harness.clock.Advance(TimeSpan::FromHours(1));
    harness.appPause.OnNext(false);
    harness.Advance(0.1);
    EXPECT_EQ(harness.opened, 1) << "never opened twice";
    EXPECT_EQ(harness.SpinsText(), "+3 Spins");

    popups::testing::Click(harness.View().CloseWithSpinsButton());
    EXPECT_EQ(harness.persistence->Spins().Value(), 8u);
    EXPECT_EQ(harness.savegame.Slots.OfflineSpins, 0);
    EXPECT_EQ(harness.savegameService.saves, 0) << "the grant reaches the file with the next save";
    harness.Advance(0.6);
    EXPECT_EQ(harness.popup->State(), PopupState::Closed);
}

TEST(OfflineSpinsPopupTest, TheAdButtonDoublesSavesAndClosesOnlyForAFinishedAd) {
    OfflinePopupHarness harness(7, TimeSpan::FromHours(3), TutorialProgressType::Finished);
    harness.ads.ready.SetValue(false);
    harness.Advance(0.6);
    auto& watchAd = harness.View().WatchAdButton();
    EXPECT_FALSE(watchAd.interactable) << "inert without a ready ad";
    harness.ads.ready.SetValue(true);
    EXPECT_TRUE(watchAd.interactable);

    for (const auto result : {ads::VideoResult::Failed, ads::VideoResult::Dismissed}) {
        popups::testing::Click(watchAd);
        harness.ads.Answer(result);
        harness.Advance(0.6);
        EXPECT_EQ(harness.popup->State(), PopupState::Open);
        EXPECT_EQ(harness.persistence->Spins().Value(), 7u);
    }
    popups::testing::Click(watchAd);
    harness.ads.Answer(ads::VideoResult::Finished);
    EXPECT_EQ(harness.persistence->Spins().Value(), 13u);
    EXPECT_EQ(harness.savegameService.saves, 1);
    harness.Advance(0.6);
    EXPECT_EQ(harness.popup->State(), PopupState::Closed);
    EXPECT_EQ(harness.ads.placements,
              (std::vector<ads::AdPlacement>(3, ads::AdPlacement::DoubleOfflineSpins)));
}

}  // namespace
}  // namespace slots::testing
