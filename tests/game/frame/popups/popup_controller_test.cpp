/*
 * Runs a small test popup through opening, closing, reversal and teardown, and checks its state,
 * its animation and its effect on the pause switch and the popup registry. The fixture joins a
 * real controller to real services, and time moves only when a test calls Advance, which feeds the
 * tween manager fixed steps. Tests therefore pick moments just before and just after an animation
 * ends. A separate test sends open and close events straight to the registry to check how it
 * counts them.
 */
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/pause/pause_service.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"
#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/views/view_builder.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/recording_audio_service.hpp"

namespace popups {
namespace {

using engine::scene::Node;
using views::AddButton;
using views::CreateCanvasRoot;
using views::ViewOf;

// Serves both as the height of the popup's frame and as the offset the content has while hidden:
// it starts at 800 and slides to 0.
constexpr float KContentHeight = 800;

class TestPopupView final : public AbstractPopupView {
public:
    // Builds the smallest view the controller can work with. Without the dimmer the raycast
    // blocker is destroyed before FindParts runs, so the view is set up as a popup that never had
    // one.
    static std::shared_ptr<Node> Create(engine::assets::ArtKit& art, bool withDimmer) {
        auto root = CreateCanvasRoot("TestPopupView", 10);
        auto& content = AddPopupFrame(*root, art, {900, KContentHeight});
        if (!withDimmer) root->Find(KRaycastBlockerName)->Destroy();
        auto& view = root->AddComponent<TestPopupView>();
        view.SetCloseButton(AddButton(content.GetNode(), art, "closeButton", "button/grey", "X", {400, 350}, {100, 100}));
        view.FindParts();
        return root;
    }
};

// Counts the calls of the two hooks, so tests can tell work done once per view from work done on
// each close.
class TestPopupController final : public AbstractPopupController<TestPopupView> {
public:
    using AbstractPopupController::AbstractPopupController;
    int initialized = 0;
    int closedHooks = 0;

private:
    void InitializeView() override { ++initialized; }
    void OnPopupClosed() override { ++closedHooks; }
};

using testing::Click;

// A popup over a real pause switch, registry and tween manager, on hand-advanced time.
class PopupFixture {
public:
    // The view comes from a factory that also stores its root node. Until that factory has run
    // root is null, so a test may read it only after the popup has been opened.
    explicit PopupFixture(bool withDimmer = true) : _withDimmer(withDimmer) {
        context->Bind<TestPopupView>([this](engine::di::Context&) {
            root = TestPopupView::Create(Art(), _withDimmer);
            // The view starts hidden, so a visible popup in a test is the result of opening it.
            root->SetActive(false);
            return ViewOf<TestPopupView>(*root);
        }).AsSelf();
        // Called by hand because the service is constructed directly here and not started by a
        // context.
        pause.Initialize();
        // Subscribed before the controller is created, so none of its events can be missed.
        disposer.Add(popups.PopupOpen().Subscribe([this](std::type_index) { ++opened; }));
        disposer.Add(popups.PopupClosed().Subscribe([this](std::type_index) { ++closed; }));
        controller = std::make_unique<TestPopupController>(engine::di::Lazy<TestPopupView>(*context), pause, audio,
                                                           popups, popupScope, tweens);
    }

    // Unscaled seconds in steps of 0.05 s, while the game may be paused.
    void Advance(double seconds) {
        // The small tolerance keeps rounding in the summed steps from adding an extra one:
        // Advance(0.2) is meant to run four steps of 0.05. The second argument stays a full step
        // whatever the time scale, which is what lets popups animate while the game is paused.
        for (double t = 0; t < seconds - 1e-9; t += KStep) tweens.Update(time.DeltaTime() * KStep, KStep);
    }

    TestPopupView& View() { return controller->View(); }
    float ContentY() { return View().Content()->anchoredPosition.y; }

    // Shared, so each picture is painted once for the whole suite.
    static engine::assets::ArtKit& Art() {
        static engine::assets::ArtKit kit;
        return kit;
    }

    static constexpr double KStep = 0.05;
    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<Node> root;
    // Declaration order matters from here on. The pause service needs the disposer and the time to
    // exist already, and since destruction runs backwards, the controller goes before the services
    // handed to it.
    engine::loop::GameTime time;
    lifetime::Disposer disposer;
    // The scope of the popup's own context.
    lifetime::Disposer popupScope;
    pausing::PauseService pause{disposer, time};
    test_support::RecordingAudioService audio;
    PopupService popups{disposer};
    engine::tween::TweenManager tweens;
    std::unique_ptr<TestPopupController> controller;
    int opened = 0;
    int closed = 0;

private:
    bool _withDimmer;
};

// The fixture is kept apart from the test base so that the parameterised test can create its own
// with or without a dimmer. This class takes the default, with one.
class PopupControllerTest : public ::testing::Test, public PopupFixture {};

TEST_F(PopupControllerTest, OpeningARunningGamePausesAndSlidesTheContentInWithinHalfASecond) {
    pause.Unpause();
    controller->OpenPopup();
    EXPECT_TRUE(pause.Paused().Value());
    EXPECT_EQ(time.TimeScale(), 0);
    EXPECT_TRUE(View().Visible());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(popups.AnyPopupsOpen().Value());
    EXPECT_FLOAT_EQ(ContentY(), KContentHeight);

    // Nine steps bring the slide to 0.45 s, still short of its end; the next two reach 0.55 s and
    // pass the half second.
    Advance(0.45);
    EXPECT_EQ(controller->State(), PopupState::Opening);
    Advance(0.1);
    EXPECT_EQ(controller->State(), PopupState::Open);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FLOAT_EQ(View().RaycastBlockerImage()->color.a, 0.85f);
    EXPECT_FLOAT_EQ(View().BlurImage()->color.a, 0.3f);
}

// Pairs a kind of popup with the moment its longest closing fade ends: 0.5 s with the dimmer and
// 0.3 s without.
struct CloseTiming {
    bool withDimmer;
    double closeTime;
};

class PopupCloseTimingTest : public ::testing::TestWithParam<CloseTiming> {};

TEST_P(PopupCloseTimingTest, ClosingHidesResumesAndAnnouncesWhenTheLongestFadeEnds) {
    PopupFixture popup(GetParam().withDimmer);
    popup.pause.Unpause();
    popup.controller->OpenPopup();
    popup.Advance(0.6);
    popup.controller->ClosePopup();

    // Stops one step short of the end, at 0.45 s or 0.25 s, where nothing may have been announced
    // or resumed yet. The 0.1 s that follows crosses the end.
    popup.Advance(GetParam().closeTime - 0.05);
    EXPECT_TRUE(popup.View().Visible());
    EXPECT_TRUE(popup.pause.Paused().Value());
    EXPECT_EQ(popup.closed, 0);

    popup.Advance(0.1);
    EXPECT_FALSE(popup.View().Visible());
    EXPECT_FALSE(popup.pause.Paused().Value());
    EXPECT_EQ(popup.closed, 1);
    EXPECT_EQ(popup.controller->closedHooks, 1);
    EXPECT_FALSE(popup.popups.AnyPopupsOpen().Value());
    // The content has to be back at its starting offset, ready for the next opening to slide it
    // in.
    EXPECT_FLOAT_EQ(popup.ContentY(), KContentHeight);
}

INSTANTIATE_TEST_SUITE_P(Dimmer, PopupCloseTimingTest,
                         ::testing::Values(CloseTiming{true, 0.5}, CloseTiming{false, 0.3}));

TEST_F(PopupControllerTest, APopupOpenedWhileTheGameIsPausedLeavesItPaused) {
    // An assertion that stops the test, because the final check would prove nothing if the game
    // had been running at the start.
    ASSERT_TRUE(pause.Paused().Value());
    controller->OpenPopup();
    Advance(0.6);
    controller->ClosePopup();
    Advance(0.6);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(pause.Paused().Value());
}

TEST_F(PopupControllerTest, CloseTapsDuringAnAnimationAreIgnoredWithoutSound) {
    controller->OpenPopup();
    Click(*View().CloseButton());
    Click(*View().RaycastBlockerButton());
    EXPECT_EQ(audio.Count("click"), 0);
    EXPECT_EQ(controller->State(), PopupState::Opening);

    Advance(0.6);
    // A tap on the blocker closes an open popup just as the close button does, with one click
    // sound.
    Click(*View().RaycastBlockerButton());
    EXPECT_EQ(audio.Count("click"), 1);
    EXPECT_EQ(controller->State(), PopupState::Closing);
    Click(*View().CloseButton());
    EXPECT_EQ(audio.Count("click"), 1);
}

TEST_F(PopupControllerTest, OpeningAnOpeningOrOpenPopupDoesNothing) {
    controller->OpenPopup();
    Advance(0.2);
    controller->OpenPopup();
    // The total is 0.6 s, enough for the first slide to finish. Had the second call restarted it,
    // it would be only 0.4 s in and still opening.
    Advance(0.4);
    controller->OpenPopup();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(controller->State(), PopupState::Open);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(PopupControllerTest, OpeningAClosingPopupTurnsItBackAndKeepsThePauseDecisionOfTheFirstOpen) {
    pause.Unpause();
    controller->OpenPopup();
    Advance(0.6);
    controller->ClosePopup();
    Advance(0.2);
    const float midway = ContentY();
    EXPECT_GT(midway, 0);

    controller->OpenPopup();
    EXPECT_EQ(opened, 1);
    // By now the popup itself holds the game paused. Deciding again at this point would take that
    // for an earlier pause and leave the game stopped after the close.
    EXPECT_TRUE(controller->ShouldUnpauseOnClose());
    Advance(0.05);
    EXPECT_LT(ContentY(), midway + KContentHeight / 2);  // moves on from where it stood
    Advance(0.6);
    EXPECT_EQ(controller->State(), PopupState::Open);
    EXPECT_TRUE(View().Visible());
    EXPECT_EQ(closed, 0);

    controller->ClosePopup();
    Advance(0.6);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(pause.Paused().Value());
    EXPECT_FALSE(popups.AnyPopupsOpen().Value());
}

TEST_F(PopupControllerTest, ClosingAClosingOrClosedPopupDoesNothing) {
    controller->ClosePopup();
    EXPECT_EQ(closed, 0);

    controller->OpenPopup();
    Advance(0.6);
    controller->ClosePopup();
    Advance(0.4);
    controller->ClosePopup();  // must not restart the close
    // The first close is 0.55 s old by now and done, while one restarted by the second call would
    // have run just 0.15 s.
    Advance(0.15);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(controller->State(), PopupState::Closed);
}

TEST_F(PopupControllerTest, ClosingDuringTheOpenStopsItAndClosesFromThere) {
    controller->OpenPopup();
    Advance(0.2);
    controller->ClosePopup();
    // Closing from halfway still ends within the full closing time, and the cut-off opening is
    // announced along with its close.
    Advance(0.55);
    EXPECT_EQ(controller->State(), PopupState::Closed);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupControllerTest, TheViewIsInitialisedOncePerViewNotPerOpen) {
    // The view survives the first close, so the second round must reuse it without initialising it
    // again.
    for (int i = 0; i < 2; ++i) {
        controller->OpenPopup();
        Advance(0.6);
        controller->ClosePopup();
        Advance(0.6);
    }
    EXPECT_EQ(controller->initialized, 1);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(PopupControllerTest, TheEndOfTheScopeHidesAVisiblePopupAnnouncesItsCloseAndKillsItsAnimation) {
    pause.Unpause();
    controller->OpenPopup();
    Advance(0.6);
    controller->ClosePopup();
    // Only 0.1 s into the close, so the view is still visible and its animation still running when
    // the scope ends.
    Advance(0.1);
    popupScope.Dispose();

    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(closed, 1);
    // The close is announced, but ending the scope does not resume the game, unlike a close that
    // runs to its end.
    EXPECT_TRUE(pause.Paused().Value());
    controller.reset();
    Advance(1.0);  // no callback may reach the destroyed controller
    EXPECT_EQ(closed, 1);
}

TEST(PopupServiceTest, AnyPopupsOpenHoldsUntilEveryOpenedPopupHasClosed) {
    lifetime::Disposer disposer;
    PopupService service(disposer);
    std::vector<bool> seen;
    disposer.Add(service.AnyPopupsOpen().Subscribe([&](bool open) { seen.push_back(open); }));
    // The types serve merely as distinct keys for popups; no popup class is needed.
    const std::type_index a = typeid(int);
    const std::type_index b = typeid(float);

    // Opens are counted per popup: a twice and b once. After one close of each, one opening of a
    // is left, so the value stays true until the last close. Subscribers see just false, true,
    // false, since the openings in between change nothing.
    service.PopupOpen().OnNext(a);
    service.PopupOpen().OnNext(b);
    service.PopupOpen().OnNext(a);
    service.PopupClosed().OnNext(typeid(double));  // never opened: nothing changes
    service.PopupClosed().OnNext(a);
    service.PopupClosed().OnNext(b);
    EXPECT_TRUE(service.AnyPopupsOpen().Value());
    service.PopupClosed().OnNext(a);
    EXPECT_FALSE(service.AnyPopupsOpen().Value());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace popups
