/*
 * Sends presses, moves and releases through the router and checks who hears them. The fixture
 * supplies a world of two box colliders and two canvases, and the router asks a callback for these
 * roots. Canvases are tried before the world, and within either the item drawn in front wins.
 * Buttons report through click counters, while world nodes record the names of their calls.
 * Several tests change the scene between taps, so their steps depend on the order in which they
 * are written.
 */
#include "engine/input/pointer_router.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/box_collider_2d.hpp"
#include "engine/input/circle_collider_2d.hpp"
#include "engine/scene/canvas_group.hpp"
#include "tests/engine/input/test_scene.hpp"

namespace engine::input {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordingPointerHandler;

// World: a camera and two one-unit boxes side by side at the screen centre
// (left at x 440..540, right at 540..640 on screen). UI: two canvases.
class PointerRouterTest : public ::testing::Test {
protected:
    PointerRouterTest() {
        left = &AddCollider("Left", {-0.5f, 0, 0});
        right = &AddCollider("Right", {0.5f, 0, 0});
    }

    RecordingPointerHandler& AddCollider(const char* name, gfx::Vec3 position) {
        // The collider is given no size of its own; the tests take it to cover the one-unit square
        // of the sprite.
        auto& sprite = testing::AddWorldSprite(*world, name, position, gfx::Color::White());
        sprite.GetNode().AddComponent<BoxCollider2D>();
        return sprite.GetNode().AddComponent<RecordingPointerHandler>();
    }

    // Counts the clicks of a button.
    int* CountClicks(ui::Button& button) {
        // The subscription and the counters list share ownership of the count, so the returned raw
        // pointer stays valid for the whole test.
        auto count = std::make_shared<int>(0);
        scope.Add(button.OnClick().Subscribe([count](const rx::Unit&) { ++*count; }));
        counters.push_back(count);
        return count.get();
    }

    void Tap(gfx::Vec2 at) {
        router.Down(at);
        router.Up(at);
    }

    std::shared_ptr<scene::Node> world = testing::MakeCamera();
    std::shared_ptr<scene::Node> lower = testing::MakeCanvas("Lower", 0);
    std::shared_ptr<scene::Node> upper = testing::MakeCanvas("Upper", 5);
    RecordingPointerHandler* left = nullptr;
    RecordingPointerHandler* right = nullptr;
    // The roots are raw pointers owned by the members above. They are listed with the world first
    // and the upper canvas before the lower, so a correct hit cannot come from list order alone.
    PointerRouter router{[this] { return std::vector<scene::Node*>{world.get(), upper.get(), lower.get()}; }};
    rx::CompositeDisposable scope;
    std::vector<std::shared_ptr<int>> counters;
};

// Screen centres of the two boxes: the middle is (540, 960) and half a unit is 50 pixels, giving x
// 490 and 590.
const gfx::Vec2 KOnLeft{490, 960};
const gfx::Vec2 KOnRight{590, 960};

TEST_F(PointerRouterTest, UiIsHitBeforeTheWorldAndTheWorldWhenNoUiIsThere) {
    // The button spans x 400 to 700 and y 900 to 1020, so it covers both box centres.
    int* clicks = CountClicks(testing::AddButton(*lower, "playButton", {400, 900, 300, 120}, gfx::Color::White()));

    Tap(KOnLeft);
    EXPECT_EQ(*clicks, 1);
    EXPECT_THAT(left->calls, IsEmpty());

    // With both canvases inactive the same tap reaches the box behind. Its world position is (490
    // - 540) / 100 = -0.5.
    upper->SetActive(false);
    lower->SetActive(false);
    Tap(KOnLeft);
    EXPECT_THAT(left->calls, ElementsAre("down", "up"));
    EXPECT_NEAR(left->last.world.x, -0.5f, 1e-4f);
}

TEST_F(PointerRouterTest, TheTopmostCanvasWinsWhateverTheOrderOfTheRoots) {
    int* below = CountClicks(testing::AddButton(*lower, "below", {0, 0, 500, 500}, gfx::Color::White()));
    int* above = CountClicks(testing::AddButton(*upper, "above", {0, 0, 500, 500}, gfx::Color::White()));

    Tap({100, 100});
    EXPECT_EQ(*above, 1);
    EXPECT_EQ(*below, 0);

    // Moving the upper canvas from order 5 to -1 puts it beneath the lower one at 0, so the next
    // tap must see the new order.
    upper->GetComponent<scene::Canvas>()->sortingOrder = -1;
    Tap({100, 100});
    EXPECT_EQ(*below, 1);
}

TEST_F(PointerRouterTest, CanvasGroupsPassThroughOrSwallowPresses) {
    int* below = CountClicks(testing::AddButton(*lower, "below", {400, 900, 300, 120}, gfx::Color::White()));
    scene::Node& popup = testing::AddBox(*upper, "Popup", {0, 0, 1080, 1920});
    auto& group = popup.AddComponent<scene::CanvasGroup>();
    // This button lies exactly over the one on the lower canvas, so one tap position shows which
    // layer took the press.
    int* onPopup = CountClicks(testing::AddButton(popup, "closeButton", {400, 900, 300, 120}, gfx::Color::White()));

    Tap(KOnLeft);
    EXPECT_EQ(*onPopup, 1);

    // The flag on the group also covers the button inside it, which is why the popup count stays
    // at 1 while the lower button gets the tap.
    group.blocksRaycasts = false;  // the popup lets presses through to what is below
    Tap(KOnLeft);
    EXPECT_EQ(*onPopup, 1);
    EXPECT_EQ(*below, 1);

    group.blocksRaycasts = true;
    group.interactable = false;  // a locked popup swallows presses without clicking
    Tap(KOnLeft);
    EXPECT_EQ(*onPopup, 1);
    EXPECT_EQ(*below, 1);
    // The boxes heard nothing in any of the three taps: even when the popup let the press through,
    // the lower button caught it before the world.
    EXPECT_THAT(left->calls, IsEmpty());
}

TEST_F(PointerRouterTest, ANonInteractableButtonSwallowsThePressWithoutClicking) {
    auto& button = testing::AddButton(*lower, "lockedButton", {400, 900, 300, 120}, gfx::Color::White());
    button.interactable = false;
    int* clicks = CountClicks(button);
    int presses = 0;
    // The pointer-down stream still publishes for a locked button; only the click is withheld.
    scope.Add(button.OnPointerDown().Subscribe([&](const ui::PointerEvent&) { ++presses; }));

    Tap(KOnLeft);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(*clicks, 0);
    EXPECT_THAT(left->calls, IsEmpty());
}

TEST_F(PointerRouterTest, AButtonPressedAndReleasedElsewhereDoesNotClick) {
    int* clicks = CountClicks(testing::AddButton(*lower, "playButton", {400, 900, 100, 100}, gfx::Color::White()));

    // The button ends at x 500 and y 1000, so the press is inside and the release is well outside.
    router.Down({450, 950});
    router.Up({800, 1500});
    EXPECT_EQ(*clicks, 0);
}

TEST_F(PointerRouterTest, TheReleaseGoesToTheColliderWhereThePressBegan) {
    router.Down(KOnLeft);
    // A world collider differs from a button here: it hears "up" even when the pointer has left
    // it. The right box gets no "enter", because no Move was sent.
    router.Up(KOnRight);

    EXPECT_THAT(left->calls, ElementsAre("down", "up"));
    EXPECT_THAT(right->calls, IsEmpty());
}

TEST_F(PointerRouterTest, MovingWhilePressedEntersEachNewColliderOnce) {
    router.Move(KOnRight);  // not pressed: nothing
    router.Down(KOnLeft);
    router.Move({495, 960});  // still on the left one
    router.Move(KOnRight);
    router.Move({600, 960});
    router.Move({900, 300});  // over nothing
    // Coming back to the left box counts as a new entry, although the press began there. The press
    // itself gave "down" without "enter".
    router.Move(KOnLeft);
    router.Up(KOnLeft);
    router.Move(KOnRight);  // released: nothing

    EXPECT_THAT(left->calls, ElementsAre("down", "enter", "up"));
    EXPECT_THAT(right->calls, ElementsAre("enter"));
}

TEST_F(PointerRouterTest, CollidersFollowTheirShapeAndTheTopmostSpriteWins) {
    scene::Node& disc = testing::AddWorldSprite(*world, "Disc", {0, 5, 0}, gfx::Color::White()).GetNode();
    disc.AddComponent<CircleCollider2D>().radius = 0.5f;
    // The scale doubles the radius of 0.5 to one unit, or 100 pixels. The height of 5 units puts
    // the centre at y 960 - 500 = 460.
    disc.GetTransform().SetLocalScale({2, 2, 1});  // radius 100 pixels around (540, 460)
    auto& onDisc = disc.AddComponent<RecordingPointerHandler>();

    // The distance is about 106 pixels, just beyond the radius of 100; the next tap, at about 85,
    // is within it.
    Tap({540 + 75, 460 + 75});  // inside the box around the disc, outside the disc
    EXPECT_THAT(onDisc.calls, IsEmpty());
    Tap({540 + 60, 460 - 60});
    EXPECT_THAT(onDisc.calls, ElementsAre("down", "up"));

    // Two overlapping colliders: the one drawn in front is hit.
    left->GetNode().GetTransform().SetLocalPosition({0.5f, 0, 0});
    // Both boxes now sit at the same place, so the sorting order alone decides which one is hit.
    left->GetNode().GetComponent<ui::SpriteRenderer>()->sortingOrder = 1;
    Tap(KOnRight);
    EXPECT_THAT(left->calls, ElementsAre("down", "up"));
    EXPECT_THAT(right->calls, IsEmpty());
}

TEST_F(PointerRouterTest, APressOnANodeDestroyedMidPressIsDropped) {
    router.Down(KOnLeft);
    // The router may still remember this node from the press. The fixture does not own what left
    // points to, so the test must not read it from here on.
    left->GetNode().Destroy();
    router.Up(KOnLeft);
    SUCCEED();  // no call into the destroyed handler (the sanitizer build would catch it)
}

// A scroll view stand-in: wants drags.
class DragRecorder final : public scene::Component, public ui::IPointerHandler {
public:
    bool WantsDrag() const override { return true; }
    void HandleDrag(const ui::PointerEvent& event) override { drags.push_back(event.position); }
    void HandlePointerUp(const ui::PointerEvent& event) override { releasedAfterDrag = event.dragged; }
    std::vector<gfx::Vec2> drags;
    bool releasedAfterDrag = false;
};

// The press lands on the button, but its parent is the one that wants drags, so the router must
// look up the tree for a drag target.
TEST_F(PointerRouterTest, AMovePastTheThresholdDragsTheScrollViewAndCancelsTheClick) {
    scene::Node& view = testing::AddBox(*lower, "ScrollView", {0, 0, 1080, 1920});
    auto& recorder = view.AddComponent<DragRecorder>();
    int* clicks = CountClicks(testing::AddButton(view, "itemButton", {100, 100, 400, 400}, gfx::Color::White()));

    router.Down({200, 200});
    router.Move({200, 210});  // within the threshold: still a tap
    router.Up({200, 210});
    EXPECT_EQ(*clicks, 1);
    EXPECT_THAT(recorder.drags, IsEmpty());

    router.Down({200, 200});
    // Sixty pixels crosses the threshold that ten did not. The crossing move is itself delivered
    // as a drag, hence two recorded positions for two moves.
    router.Move({200, 260});
    router.Move({200, 300});
    router.Up({200, 300});
    EXPECT_EQ(*clicks, 1);
    ASSERT_EQ(recorder.drags.size(), 2u);
    EXPECT_EQ(recorder.drags.back(), (gfx::Vec2{200, 300}));
    EXPECT_TRUE(recorder.releasedAfterDrag);
}

}  // namespace
}  // namespace engine::input
