/*
 * Drives an animator by hand with fixed time steps and observes the current state's name, its
 * normalised time, the node's scale and the event names it publishes. The fixture puts the
 * animator on a real scene node and records each published event in a list that the tests compare.
 * States and transitions are added first, then parameters are set, and a later update takes the
 * transition. No test asks for its first state by name: the first one added becomes current.
 */
#include "engine/ui/animator.hpp"

#include <gtest/gtest.h>

#include "engine/rx/disposable.hpp"
#include "engine/scene/node.hpp"

namespace engine::ui {
namespace {

// An eighth of a second is exact in binary, so repeated steps land exactly on clip ends and event
// times.
constexpr float KStep = 0.125f;

// The node is declared before the animator because the animator reference is obtained from it, and
// the node must outlive that reference. The subscription captures the fixture and is held in the
// scope.
class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() : _node(scene::Node::Create("element")), _animator(_node->AddComponent<Animator>()) {
        _scope.Add(_animator.OnEvent().Subscribe([this](const std::string& name) { events.push_back(name); }));
    }

    // Idle loops; "Evolve" (trigger) plays a one-second clip that ends with
    // "EvolveEnd" and goes back to Idle; "Selected" (bool) holds a selected look.
    void BuildElementStates() {
        auto idle = std::make_shared<AnimationClip>(1, true);
        auto evolve = std::make_shared<AnimationClip>(1, false);
        // The scale peaks at 1.5 halfway and returns to 1 at the end, so a finished clip leaves
        // the node at its normal size.
        evolve->AddCurve({{0, 1}, {0.5f, 1.5f}, {1, 1}}, [this](float v) { _node->GetTransform().SetLocalScale({v, v, 1}); })
            .AddEventAtEnd("EvolveEnd");
        auto selected = std::make_shared<AnimationClip>(0.5f, true);
        _animator.AddState("Idle", idle);
        _animator.AddState("Evolve", evolve);
        _animator.AddState("Selected", selected);
        _animator.AddTransition({Animator::KAnyState, "Evolve", {AnimatorCondition::Trigger("Evolve")}, {}});
        // With no conditions, the exit time alone decides. It is in clip lengths, so 1.0 means one
        // full pass.
        _animator.AddTransition({"Evolve", "Idle", {}, 1.0f});
        _animator.AddTransition({"Idle", "Selected", {AnimatorCondition::IsTrue("Selected")}, {}});
        _animator.AddTransition({"Selected", "Idle", {AnimatorCondition::IsFalse("Selected")}, {}});
    }

    // Passes scaled and unscaled time separately, so a time scale of 0 freezes the first while the
    // second runs on. Time moves in whole steps: 0.5 s makes four updates.
    void Advance(float seconds, float timeScale = 1) {
        for (float done = 0; done < seconds; done += KStep) _animator.Update(KStep * timeScale, KStep);
    }

    std::shared_ptr<scene::Node> _node;
    Animator& _animator;
    rx::CompositeDisposable _scope;
    std::vector<std::string> events;
};

// Seven steps reach 0.875 s and stay silent; the eighth reaches 1 s and fires. The three further
// seconds show that a clip that does not loop keeps its end event from firing again.
TEST_F(AnimatorTest, AClipEndEventFiresOnceWhenTheClipEnds) {
    auto clip = std::make_shared<AnimationClip>(1, false);
    clip->AddEventAtEnd("Finished");
    _animator.AddState("Open", clip);
    Advance(0.875f);
    EXPECT_TRUE(events.empty());
    Advance(KStep);
    EXPECT_EQ(events, std::vector<std::string>{"Finished"});
    Advance(3);
    EXPECT_EQ(events, std::vector<std::string>{"Finished"});
}

struct TimeCase {
    const char* name;
    AnimatorUpdateMode mode;
    bool fires;
};

class AnimatorTimeScale : public AnimatorTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(AnimatorTimeScale, FollowsItsClockWhileTheGameIsPaused) {
    auto clip = std::make_shared<AnimationClip>(0.5f, false);
    clip->AddEventAtEnd("Closed");
    _animator.AddState("Close", clip);
    _animator.updateMode = GetParam().mode;
    Advance(1, /*timeScale=*/0);
    EXPECT_EQ(events.size(), GetParam().fires ? 1u : 0u);
    // One second over a half-second clip gives 2.0: normalised time keeps counting past 1 even
    // when the clip does not loop.
    EXPECT_FLOAT_EQ(_animator.NormalizedTime(), GetParam().fires ? 2.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorTimeScale,
                         testing::Values(TimeCase{"ScaledWaits", AnimatorUpdateMode::Normal, false},
                                         TimeCase{"UnscaledPlays", AnimatorUpdateMode::UnscaledTime, true}),
                         [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsOncePerPassHoweverTimeIsCut) {
    auto clip = std::make_shared<AnimationClip>(0.5f, true);
    clip->AddEvent(0, "Start").AddEvent(0.25f, "Beat");
    _animator.AddState("Pulse", clip);
    _animator.Update(1.25f, 1.25f);  // one long frame covers two and a half passes
    // Starts fall at 0, 0.5 and 1.0 s and beats at 0.25, 0.75 and 1.25 s. The last beat lies
    // exactly on the end of the frame and belongs to it, so the next half second must not repeat
    // it: that one holds just the start at 1.5 s and the beat at 1.75 s.
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Beat", "Start", "Beat", "Start", "Beat"}));
    events.clear();
    Advance(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Beat"}));
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceAndTheExitTimeReturns) {
    BuildElementStates();
    _animator.SetTrigger("Evolve");
    _animator.Update(KStep, KStep);
    EXPECT_EQ(_animator.CurrentStateName(), "Evolve");
    EXPECT_FALSE(_animator.IsTriggerSet("Evolve"));  // consumed by the transition
    Advance(0.5f);
    EXPECT_GT(_node->GetTransform().LocalScale().x, 1.0f);
    // The end of the clip is sampled and its event fired before the exit transition is taken. Idle
    // has no curves, so the scale would stay at its last sampled value if that final sample were
    // skipped.
    Advance(0.5f);
    EXPECT_EQ(_animator.CurrentStateName(), "Idle");
    EXPECT_EQ(events, std::vector<std::string>{"EvolveEnd"});
    EXPECT_FLOAT_EQ(_node->GetTransform().LocalScale().x, 1.0f);
}

// Setting a trigger on an inactive node stores nothing, so reactivating the node does not start a
// stale animation.
TEST_F(AnimatorTest, ATriggerSetOnAnInactiveNodeIsDropped) {
    BuildElementStates();
    _node->SetActive(false);
    _animator.SetTrigger("Evolve");
    EXPECT_FALSE(_animator.IsTriggerSet("Evolve"));
    _node->SetActive(true);
    Advance(1);
    EXPECT_EQ(_animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerPendingWhenTheNodeGoesInactiveIsDroppedToo) {
    auto clip = std::make_shared<AnimationClip>(1, true);
    _animator.AddState("Idle", clip);
    _animator.AddState("Closed", clip);
    // The exit time is two passes of a one-second clip. Advancing 3 s goes beyond it, so a trigger
    // that survived the deactivation would show up as a move to "Closed".
    _animator.AddTransition({"Idle", "Closed", {AnimatorCondition::Trigger("Close")}, 2.0f});
    _animator.SetTrigger("Close");  // waits for the exit time
    _node->SetActive(false);
    _node->SetActive(true);
    Advance(3);
    EXPECT_EQ(_animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, BooleansHoldAStateWhileTheyAreSet) {
    BuildElementStates();
    _animator.SetBool("Selected", true);
    Advance(KStep);
    EXPECT_EQ(_animator.CurrentStateName(), "Selected");
    // Two seconds are four passes of the looping clip. Its way out has a condition but no exit
    // time, so finishing a pass does not leave the state.
    Advance(2);
    EXPECT_EQ(_animator.CurrentStateName(), "Selected");
    _animator.SetBool("Selected", false);
    Advance(KStep);
    EXPECT_EQ(_animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateFromItsStartAndIgnoresUnknownNames) {
    BuildElementStates();
    Advance(0.5f);
    _animator.Play("Evolve");
    EXPECT_EQ(_animator.CurrentStateName(), "Evolve");
    // Play takes effect at once, without an update, and does not carry over the half pass already
    // played in Idle. An unknown name leaves the current state alone.
    EXPECT_EQ(_animator.NormalizedTime(), 0);
    _animator.Play("NoSuchState");
    EXPECT_EQ(_animator.CurrentStateName(), "Evolve");
}

TEST_F(AnimatorTest, AListenerMayChangeStateFromInsideAnEvent) {
    auto first = std::make_shared<AnimationClip>(0.5f, false);
    first->AddEvent(0.25f, "Half").AddEventAtEnd("End");
    auto second = std::make_shared<AnimationClip>(1, false);
    _animator.AddState("First", first);
    _animator.AddState("Second", second);
    _scope.Add(_animator.OnEvent().Subscribe([this](const std::string& name) {
        if (name == "Half") _animator.Play("Second");
    }));
    // This single update crosses both 0.25 s and 0.5 s. Once the listener has switched states at
    // "Half", the remaining events of the old clip must be abandoned, although the frame's time
    // covers them.
    _animator.Update(1, 1);
    EXPECT_EQ(events, std::vector<std::string>{"Half"});  // "End" belonged to the state that was left
    EXPECT_EQ(_animator.CurrentStateName(), "Second");
}

}  // namespace
}  // namespace engine::ui
