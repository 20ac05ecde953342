/*
 * Steps a skeleton animation by hand and records the names it reports on completion, in order. The
 * fixture registers each duration by name, so no skeleton asset is loaded. A test sets or queues
 * animations on track 0, calls Advance, then compares the completed list, the current name and the
 * track time.
 */
#include "engine/ui/skeleton_animation.hpp"

#include <gtest/gtest.h>

#include "engine/rx/disposable.hpp"
#include "engine/scene/node.hpp"

namespace engine::ui {
namespace {

class SkeletonAnimationTest : public testing::Test {
protected:
    SkeletonAnimationTest()
        : _node(scene::Node::Create("chest")), _skeleton(_node->AddComponent<SkeletonAnimation>()) {
        _skeleton.AddAnimationData("idle", 1);
        _skeleton.AddAnimationData("open", 0.5f);
        _skeleton.AddAnimationData("opened", 2);
        _scope.Add(_skeleton.OnComplete().Subscribe(
            [this](const SkeletonAnimationComplete& complete) { completed.push_back(complete.animation); }));
    }

    void Advance(float seconds, float step = 0.125f) {
        // Whole steps run until the time is covered, so a time that is no multiple of the step
        // overshoots: 0.3 would run three steps, 0.375. The default step is a binary fraction and
        // adds up without rounding.
        for (float done = 0; done < seconds; done += step) _skeleton.Update(step, step);
    }

    // Must stay declared before _skeleton, whose initializer uses it, and before _scope, so that
    // the subscription ends before the node goes.
    std::shared_ptr<scene::Node> _node;
    SkeletonAnimation& _skeleton;
    rx::CompositeDisposable _scope;
    std::vector<std::string> completed;
};

TEST_F(SkeletonAnimationTest, ALoopCompletesEveryPassAndStaysCurrent) {
    ASSERT_TRUE(_skeleton.SetAnimation(0, "idle", true));
    // Two full passes of 1 second and half of a third, hence two completions and a track time of
    // 0.5.
    Advance(2.5f);
    EXPECT_EQ(completed, (std::vector<std::string>{"idle", "idle"}));
    EXPECT_EQ(_skeleton.CurrentAnimationName(), "idle");
    EXPECT_FLOAT_EQ(_skeleton.TrackTime(), 0.5f);
}

TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowWhenThePassEnds) {
    _skeleton.SetAnimation(0, "idle", true);
    _skeleton.AddAnimation(0, "open", false);
    // The last argument is a delay. Idle gives way at 1 instead of looping again, open ends at
    // 1.5, opened waits until 1.75 and finishes its first pass at 3.75.
    _skeleton.AddAnimation(0, "opened", true, 0.25f);
    Advance(1);
    EXPECT_EQ(_skeleton.CurrentAnimationName(), "open");
    Advance(0.5f);
    EXPECT_EQ(_skeleton.CurrentAnimationName(), "opened");
    EXPECT_EQ(_skeleton.TrackTime(), 0);  // waiting out its delay
    Advance(0.25f);
    Advance(2);
    EXPECT_EQ(completed, (std::vector<std::string>{"idle", "open", "opened"}));
}

TEST_F(SkeletonAnimationTest, AOneShotHoldsItsEndAndCompletesOnce) {
    _skeleton.SetAnimation(0, "open", false);
    // The pass ends at 0.5; the other 2.5 seconds must neither move the track time nor report
    // again.
    Advance(3);
    EXPECT_EQ(completed, std::vector<std::string>{"open"});
    EXPECT_EQ(_skeleton.CurrentAnimationName(), "open");
    EXPECT_FLOAT_EQ(_skeleton.TrackTime(), 0.5f);
    _skeleton.AddAnimation(0, "idle", true);  // queued behind a finished pass: starts now
    Advance(0.125f);
    EXPECT_EQ(_skeleton.CurrentAnimationName(), "idle");
}

TEST_F(SkeletonAnimationTest, SetAnimationReplacesTheQueueAndUnknownNamesChangeNothing) {
    _skeleton.SetAnimation(0, "idle", true);
    _skeleton.AddAnimation(0, "open", false);
    EXPECT_FALSE(_skeleton.SetAnimation(0, "explode", false));
    EXPECT_FALSE(_skeleton.AddAnimation(0, "explode", false));
    // Replaces idle before it has finished a pass and drops the queued open, so neither may show
    // up among the completions.
    _skeleton.SetAnimation(0, "opened", false);
    Advance(2);
    EXPECT_EQ(completed, std::vector<std::string>{"opened"});
    EXPECT_EQ(_skeleton.CurrentAnimationName(), "opened");
}

TEST_F(SkeletonAnimationTest, AListenerCanStartTheNextAnimationOnCompletion) {
    _scope.Add(_skeleton.OnComplete().Subscribe([this](const SkeletonAnimationComplete& complete) {
        // This runs inside Update, so the skeleton must allow its track to be replaced while it
        // reports a completion. Open ends at 0.5, which leaves 0.25 of the 0.75 seconds for
        // opened.
        if (complete.animation == "open") _skeleton.SetAnimation(0, "opened", true);
    }));
    _skeleton.SetAnimation(0, "open", false);
    Advance(0.75f);
    EXPECT_EQ(_skeleton.CurrentAnimationName(), "opened");
    EXPECT_FLOAT_EQ(_skeleton.TrackTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, FollowsScaledOrUnscaledTime) {
    _skeleton.SetAnimation(0, "open", false);
    _skeleton.Update(0, 1);
    EXPECT_TRUE(completed.empty());
    _skeleton.useUnscaledTime = true;
    // One step twice as long as the animation must still report it exactly once.
    _skeleton.Update(0, 1);
    EXPECT_EQ(completed, std::vector<std::string>{"open"});
}

}  // namespace
}  // namespace engine::ui
