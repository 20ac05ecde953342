/*
 * Drives the cloud and black screen covers with scaled time at zero and checks when they show,
 * hide and run their callbacks. The fixture wires the service and both views in a context of its
 * own, and Advance plays frames by hand, stepping the cloud animator and the tweens with unscaled
 * time. The service holds one cover at a time: it refuses a second while one is up, but accepts a
 * new one once FadeIn has been called, even if the old cover is still lifting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/transitions/screen_transition_installer.hpp"
#include "game/frame/transitions/screen_transition_service.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace transitions {
namespace {

using engine::di::Context;
using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::LogLine;
using engine::scene::Node;

// The game context's transitions while the game is paused: scaled time stands still.
class ScreenTransitionTest : public ::testing::Test {
protected:
    // Bindings and the installer come before Start, and the service and views are resolved after
    // it, so the tests watch the same views that the service moves.
    ScreenTransitionTest() {
        context->BindInstance(std::make_shared<lifetime::Disposer>()).As<lifetime::IDisposer>();
        context->BindInstance(test_support::SharedArtKit()).AsSelf();
        context->BindInstance(tweens).AsSelf();
        context->BindInstance(loop).AsSelf();
        views::BindViewTemplate<ScreenFadingView>(*context, viewsRoot);
        views::BindViewTemplate<CloudTransitionView>(*context, viewsRoot);
        context->Install(ScreenTransitionInstaller{});
        context->Start();
        service = context->Resolve<ScreenTransitionService>();
        clouds = context->Resolve<CloudTransitionView>();
        black = context->Resolve<ScreenFadingView>();
    }
    ~ScreenTransitionTest() override { context->End(); }

    // Unscaled seconds at time scale 0, in 1/60 s frames.
    void Advance(double seconds) {
        constexpr double KFrame = 1.0 / 60;
        // A partial frame counts as a whole one: 0.05 s is 3 frames, 0.51 s is 31. The 1e-9 keeps
        // a rounding error in the summed t from adding a frame when seconds is an exact multiple.
        for (double t = 0; t < seconds - 1e-9; t += KFrame) {
            // Asked anew every frame, since a cover can hide partway through an Advance.
            if (clouds->Visible()) clouds->GetAnimator()->Update(0, static_cast<float>(KFrame));
            tweens->Update(0, KFrame);
        }
    }
    float BlackAlpha() const { return black->FadingImage().lock()->color.a; }

    std::shared_ptr<Node> viewsRoot = Node::Create("Views");
    std::shared_ptr<engine::tween::TweenManager> tweens = std::make_shared<engine::tween::TweenManager>();
    std::shared_ptr<engine::loop::FrameLoop> loop = std::make_shared<engine::loop::FrameLoop>();
    std::shared_ptr<Context> context = Context::CreateRoot();
    std::shared_ptr<ScreenTransitionService> service;
    std::shared_ptr<CloudTransitionView> clouds;
    std::shared_ptr<ScreenFadingView> black;
};

TEST_F(ScreenTransitionTest, BothCoversStartHidden) {
    EXPECT_FALSE(clouds->Visible());
    EXPECT_FALSE(black->Visible());
    EXPECT_EQ(BlackAlpha(), 0);
}

TEST_F(ScreenTransitionTest, TheCloudCoverAnimatesWhileTheGameIsPaused) {
    int covered = 0;
    int uncovered = 0;
    service->FadeOutToClouds([&] { ++covered; });
    EXPECT_TRUE(clouds->Visible());
    Advance(CloudTransitionView::KCoverTime - 0.1);
    EXPECT_EQ(covered, 0);
    Advance(0.15);
    EXPECT_EQ(covered, 1);

    service->FadeIn([&] { ++uncovered; });
    // The state clears as soon as FadeIn is called, while the clouds are still on screen: it tells
    // whether a cover is held, not whether something moves.
    EXPECT_EQ(service->TransitionInProgress(), ScreenTransitionType::None);
    Advance(CloudTransitionView::KUncoverTime - 0.1);
    EXPECT_TRUE(clouds->Visible());
    Advance(0.15);
    EXPECT_FALSE(clouds->Visible());
    EXPECT_EQ(uncovered, 1);
    EXPECT_EQ(covered, 1);
}

TEST_F(ScreenTransitionTest, ASecondCoverWhileOneIsUpIsRefusedAndTheFirstStillCompletes) {
    LogCapture log;
    int first = 0;
    int second = 0;
    service->FadeOutToClouds([&] { ++first; });
    service->FadeOutToClouds([&] { ++second; });
    // Black is turned away by the clouds just as a second cloud cover is. Neither refused callback
    // is kept for later, so second stays 0 after the first cover completes.
    service->FadeOutToBlack([&] { ++second; });
    Advance(1.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error, "Fading animation is already in progress"},
                                                 {LogLevel::Error, "Fading animation is already in progress"}}));
}

TEST_F(ScreenTransitionTest, AFadeInBeforeTheCoverIsCompleteDropsTheFadeOutCallback) {
    int covered = 0;
    int uncovered = 0;
    service->FadeOutToClouds([&] { ++covered; });
    Advance(0.2);
    // Interrupting the cover discards its callback for good: it runs neither now nor when the
    // clouds have lifted.
    service->FadeIn([&] { ++uncovered; });
    Advance(CloudTransitionView::KUncoverTime + 0.05);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(uncovered, 1);
    EXPECT_FALSE(clouds->Visible());
}

TEST_F(ScreenTransitionTest, AFadeInWithoutACoverWarnsOnceAndRunsItsCallbackAtOnce) {
    LogCapture log;
    int uncovered = 0;
    // No frame is advanced, so the callback must run inside the call. Both calls log a warning of
    // their own, and the null callback is accepted.
    service->FadeIn([&] { ++uncovered; });
    service->FadeIn(nullptr);
    EXPECT_EQ(uncovered, 1);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Warning, "Cannot FadeIn - screen was not faded out"},
                                                 {LogLevel::Warning, "Cannot FadeIn - screen was not faded out"}}));
}

TEST_F(ScreenTransitionTest, TheBlackCoverFadesWhileTheGameIsPaused) {
    int covered = 0;
    service->FadeOutToBlack([&] { ++covered; });
    EXPECT_TRUE(black->Visible());
    Advance(ScreenTransitionService::KFadeBlackDuration);
    EXPECT_EQ(covered, 0);  // one more frame is drawn first
    Advance(2.0 / 60);
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(BlackAlpha(), 1);

    int uncovered = 0;
    service->FadeIn([&] { ++uncovered; });
    // Uncovering must be over within one frame after the duration, a frame less than the cover was
    // allowed.
    Advance(ScreenTransitionService::KFadeBlackDuration + 1.0 / 60);
    EXPECT_EQ(uncovered, 1);
    EXPECT_FLOAT_EQ(BlackAlpha(), 0);
    EXPECT_FALSE(black->Visible());
}

TEST_F(ScreenTransitionTest, FadeOutFadeInBlackRunsTheCallbackThenUncovers) {
    int covered = 0;
    service->FadeOutFadeInBlack([&] { ++covered; });
    // Half a second is enough for both fades; the service starts the second by itself, as no
    // FadeIn is called here.
    Advance(0.5);
    EXPECT_EQ(covered, 1);
    EXPECT_FALSE(black->Visible());
    EXPECT_EQ(service->TransitionInProgress(), ScreenTransitionType::None);
}

// A new cover while the last one still lifts: the lifting one ends at once, and
// the new one stays up and runs its callback once it is complete.
TEST_F(ScreenTransitionTest, ANewBlackCoverWhileTheBlackFadeInStillAnimatesStaysUp) {
    int uncovered = 0;
    int covered = 0;
    service->FadeOutToBlack({});
    Advance(0.5);
    service->FadeIn([&] { ++uncovered; });
    Advance(0.05);
    // The lifting fade must be finished off inside this call, so its callback has run before any
    // further frame. Left running, it would go on towards hiding the view that the new cover
    // needs.
    service->FadeOutToBlack([&] { ++covered; });
    EXPECT_EQ(uncovered, 1);
    EXPECT_TRUE(black->Visible());
    Advance(0.5);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(black->Visible());
    EXPECT_FLOAT_EQ(BlackAlpha(), 1);
    EXPECT_EQ(service->TransitionInProgress(), ScreenTransitionType::Black);
}

TEST_F(ScreenTransitionTest, ANewCoverIsAcceptedWhileTheFadeInStillAnimates) {
    int covered = 0;
    service->FadeOutToClouds({});
    Advance(1.0);
    service->FadeIn({});
    Advance(0.2);
    // Accepted 0.2 s into the uncovering, as FadeIn has already cleared the state. The clouds must
    // still be up a full second later, when the old uncovering can no longer hide them.
    service->FadeOutToClouds([&] { ++covered; });
    Advance(1.0);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(clouds->Visible());
}

}  // namespace
}  // namespace transitions
