/*
 * Checks how presses and releases become clicks on a button, and how a toggle builds on them.
 * Pointer events are handed straight to the component, without any hit testing, so the position in
 * the release decides whether it counts as on the button. The fixture counts clicks through a
 * subscription that stays in place for the whole test.
 */
#include "engine/ui/button.hpp"

#include <gtest/gtest.h>

#include "engine/rx/disposable.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/ui/ui_tree.hpp"

namespace engine::ui {
namespace {

using testing_tree::AddRect;

// The button spans x 100 to 300 and y 100 to 150, so x 400 misses it.
constexpr gfx::Vec2 KInside{150, 120};
constexpr gfx::Vec2 KOutside{400, 120};

class ButtonTest : public testing::Test {
protected:
    ButtonTest() : _canvas(testing_tree::MakeCanvas()) {
        auto& rect = AddRect(*_canvas, "playButton", {100, 100, 200, 50});
        _node = &rect.GetNode();
        _button = &_node->AddComponent<Button>();
        _scope.Add(_button->OnClick().Subscribe([this](rx::Unit) { ++clicks; }));
    }

    static PointerEvent At(gfx::Vec2 position, bool dragged = false) { return {position, {}, KInside, dragged}; }

    // Owns the tree, which keeps the raw _node and _button pointers valid.
    std::shared_ptr<scene::Node> _canvas;
    scene::Node* _node = nullptr;
    Button* _button = nullptr;
    rx::CompositeDisposable _scope;
    int clicks = 0;
};

// The last field is the expected outcome, not an input.
struct ClickCase {
    const char* name;
    bool interactableAtPress;
    bool interactableAtRelease;
    gfx::Vec2 release;
    bool dragged;
    bool clicks;
};

class ButtonClick : public ButtonTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClick, ClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    const ClickCase& c = GetParam();
    // Set separately for press and release, since both moments must allow the click: a press on a
    // locked button is not remembered, and locking it in between cancels the click.
    _button->interactable = c.interactableAtPress;
    _button->HandlePointerDown(At(KInside));
    _button->interactable = c.interactableAtRelease;
    _button->HandlePointerUp(At(c.release, c.dragged));
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
}

// The case names become part of the test names, where gtest does not accept spaces.
INSTANTIATE_TEST_SUITE_P(
    Presses, ButtonClick,
    testing::Values(ClickCase{"PressAndReleaseOnIt", true, true, KInside, false, true},
                    ClickCase{"ReleasedElsewhere", true, true, KOutside, false, false},
                    ClickCase{"NotInteractable", false, false, KInside, false, false},
                    ClickCase{"BecameInteractableWhilePressed", false, true, KInside, false, false},
                    ClickCase{"LockedWhilePressed", true, false, KInside, false, false},
                    ClickCase{"PressTurnedIntoADrag", true, true, KInside, true, false}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, AReleaseWithoutAPressIsNoClickAndEachPressClicksOnce) {
    _button->HandlePointerUp(At(KInside));
    EXPECT_EQ(clicks, 0);
    _button->HandlePointerDown(At(KInside));
    _button->HandlePointerUp(At(KInside));
    // The first release used up the press, so a second one adds no click.
    _button->HandlePointerUp(At(KInside));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PointerStreamsReportEveryPressEvenWhenLocked) {
    int downs = 0;
    int ups = 0;
    _scope.Add(_button->OnPointerDown().Subscribe([&](const PointerEvent&) { ++downs; }));
    _scope.Add(_button->OnPointerUp().Subscribe([&](const PointerEvent&) { ++ups; }));
    // Locking stops clicks but not the raw pointer streams, so listeners still see the press and
    // the release.
    _button->interactable = false;
    _button->HandlePointerDown(At(KInside));
    _button->HandlePointerUp(At(KInside));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ShrinksWhileAnInteractablePressIsHeld) {
    _button->pressedScale = 0.9f;
    _node->GetTransform().SetLocalScale({2, 2, 1});
    _button->HandlePointerDown(At(KInside));
    // The pressed scale multiplies the node's own scale, 2 * 0.9 = 1.8, and the release restores 2
    // even when it lands elsewhere.
    EXPECT_FLOAT_EQ(_node->GetTransform().LocalScale().x, 1.8f);
    _button->HandlePointerUp(At(KOutside));
    EXPECT_FLOAT_EQ(_node->GetTransform().LocalScale().x, 2.0f);

    _button->interactable = false;
    _button->HandlePointerDown(At(KInside));
    EXPECT_FLOAT_EQ(_node->GetTransform().LocalScale().x, 2.0f);
}

TEST_F(ButtonTest, AButtonHiddenWhilePressedForgetsThePress) {
    _button->pressedScale = 0.9f;
    _button->HandlePointerDown(At(KInside));
    // Hiding must undo the shrink straight away, as the release may never arrive, and it must drop
    // the press so that a release after showing again does not click.
    _node->SetActive(false);
    EXPECT_FLOAT_EQ(_node->GetTransform().LocalScale().x, 1.0f) << "back at rest";
    _node->SetActive(true);
    _button->HandlePointerUp(At(KInside));
    EXPECT_EQ(clicks, 0) << "the release that reaches it later is no click";
}

TEST(Toggle, EachClickFlipsIsOnAndSubscribersHearIt) {
    auto canvas = testing_tree::MakeCanvas();
    auto& toggle = AddRect(*canvas, "musicToggle", {0, 0, 100, 100}).GetNode().AddComponent<Toggle>();
    std::vector<bool> seen;
    rx::CompositeDisposable scope;
    // Subscribing delivers the current value at once, which is the first false in seen. The two
    // taps add true and false, and the locked tap adds nothing.
    scope.Add(toggle.isOn.Subscribe([&](bool on) { seen.push_back(on); }));
    const PointerEvent tap{{50, 50}, {}, {50, 50}, false};
    for (int i = 0; i < 2; ++i) {
        toggle.HandlePointerDown(tap);
        toggle.HandlePointerUp(tap);
    }
    toggle.interactable = false;
    toggle.HandlePointerDown(tap);
    toggle.HandlePointerUp(tap);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace engine::ui
