/*
 * Drives the popup that offers spins for watching an ad, from the click on its button to the
 * granted spins, the save and the closing animation. AdPopupHarness joins the real controller,
 * model and shop package to fakes for ads, clock, audio, pause and saving. A test opens the popup
 * through the model, clicks, and then decides the ad's result with Answer. Animations move only
 * when Advance updates the tweens.
 */
#include "game/progression/slots/watch_video_for_spins_popup_controller.hpp"

#include <gtest/gtest.h>

#include "engine/di/context.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/scene/camera.hpp"
#include "engine/time/fake_clock.hpp"
#include "game/collection/shop/spins_ad_package_model.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/answering_ads.hpp"
#include "tests/support/counting_savegame_service.hpp"
#include "tests/support/overlay_camera.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/shared_art_kit.hpp"
#include "tests/support/switchable_pause.hpp"

namespace slots {
namespace {

using ads::VideoResult;
using popups::PopupState;

// The popup over the shop's spins package, with ads that answer when told.
struct AdPopupHarness {
    // Members are built before this body runs, so the popup exists before its view is bound. That
    // works because it holds a Lazy, which must not be resolved until the binding below is in
    // place. Initialize therefore comes last.
    AdPopupHarness() {
        context->Bind<WatchVideoForSpinsPopupView>([this](engine::di::Context&) {
            root = WatchVideoForSpinsPopupView::Create(*test_support::SharedArtKit());
            root->SetActive(false);
            return views::ViewOf<WatchVideoForSpinsPopupView>(*root);
        }).AsSelf();
        disposer.Add(broker.Receive<rewards::ItemReceivedEvent>().Subscribe(
            [this](const rewards::ItemReceivedEvent& event) { received.push_back(event); }));
        popup.Initialize();
    }
    void Advance(double seconds) {
        // The small margin absorbs rounding in the repeated additions of 0.05, so 0.6 seconds
        // gives 12 steps and not a stray thirteenth.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) tweens.Update(0, 0.05);
    }
    void OpenAndWait() {
        // The request goes through the model's subject, as it would in the game, and the wait lets
        // the opening animation finish; until then the state isn't expected to be Open.
        model.OpenPopup().OnNext({});
        Advance(0.6);
    }

    // Declaration order matters from here on, as later members are built from earlier ones: slots
    // needs savegame, disposer and scheduler, package needs slots and ads, model needs package,
    // and popup needs nearly all of them.
    savegame::Savegame savegame;
    lifetime::Disposer disposer;
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    engine::time::FakeClock clock{engine::time::DateTime(2026, 3, 14, 12, 0, 0, engine::time::DateTimeKind::Utc)};
    persistence::SlotsPersistence slots{savegame.Slots, disposer, scheduler};
    test_support::AnsweringAds ads;
    engine::rx::Subject<bool> appPause;
    shop::SpinsAdPackageModel package{savegame.Ads, slots, ads, clock, scheduler, appPause.AsObservable(), disposer};
    WatchVideoForSpinsModel model{package};
    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> root;
    test_support::OverlayCamera overlayCamera;
    controls::OverlayCameraView& overlay = overlayCamera.view;
    test_support::SwitchablePause pause{false};
    test_support::RecordingAudioService audio;
    test_support::CountingSavegameService savegameService{savegame};
    popups::PopupService popupService{disposer};
    engine::tween::TweenManager tweens;
    engine::rx::MessageBroker broker;
    WatchVideoForSpinsPopupController popup{engine::di::Lazy<WatchVideoForSpinsPopupView>(*context),
                                            pause,
                                            audio,
                                            popupService,
                                            disposer,
                                            tweens,
                                            {model, overlay, savegameService, broker}};
    std::vector<rewards::ItemReceivedEvent> received;
};

TEST(WatchVideoForSpinsPopupTest, AFinishedAdGrantsTwoSpinsSavesAnnouncesThemAndCloses) {
    AdPopupHarness harness;
    harness.OpenAndWait();
    ASSERT_EQ(harness.popup.State(), PopupState::Open);
    EXPECT_TRUE(harness.pause.Paused().Value());
    auto& watchAd = harness.popup.View().WatchAdButton();
    for (const auto result : {VideoResult::Failed, VideoResult::Dismissed}) {
        popups::testing::Click(watchAd);
        harness.ads.Answer(result);
        // Waits as long as the closing check at the end does, so a popup that wrongly began to
        // close would be noticed.
        harness.Advance(0.6);
        EXPECT_EQ(harness.popup.State(), PopupState::Open) << "another try stays possible";
    }
    EXPECT_TRUE(harness.received.empty());
    EXPECT_EQ(harness.savegameService.saves, 0);

    popups::testing::Click(watchAd);
    harness.ads.Answer(VideoResult::Finished);
    // A fresh record holds 10 spins, so two more make 12. This and the checks up to the daily
    // count come before time advances: the grant, the save and the event belong to the ad's answer
    // and don't wait for the popup to close.
    EXPECT_EQ(harness.slots.Spins().Value(), 12u);
    EXPECT_EQ(harness.savegameService.saves, 1);
    ASSERT_EQ(harness.received.size(), 1u);
    EXPECT_EQ(harness.received[0].Type, rewards::ItemType::Spin);
    EXPECT_EQ(harness.received[0].Source, rewards::ItemSource::Ads);
    EXPECT_EQ(harness.received[0].Amount, 2u);
    EXPECT_EQ(harness.savegame.Ads.SpinsPackageAdsWatched, 1) << "counted for the day";
    harness.Advance(0.6);
    EXPECT_EQ(harness.popup.State(), PopupState::Closed);
    // All three clicks asked for an ad, although only the finished one was counted for the day.
    EXPECT_EQ(harness.ads.placements, std::vector<ads::AdPlacement>(3, ads::AdPlacement::ExtraSpinsForAd));
}

TEST(WatchVideoForSpinsPopupTest, TheButtonIsLiveOnlyWhileAnAdIsReady) {
    AdPopupHarness harness;
    // Set before opening, so the button has to take its state from the current value and not just
    // from a later change.
    harness.ads.ready.SetValue(false);
    harness.OpenAndWait();
    auto& watchAd = harness.popup.View().WatchAdButton();
    EXPECT_FALSE(watchAd.interactable);
    // Clicks in spite of the disabled state, to show that no ad is requested and not merely that
    // the button looks inactive.
    popups::testing::Click(watchAd);
    EXPECT_TRUE(harness.ads.placements.empty());
    harness.ads.ready.SetValue(true);
    EXPECT_TRUE(watchAd.interactable) << "as soon as an ad is ready, while open";
}

}  // namespace
}  // namespace slots
