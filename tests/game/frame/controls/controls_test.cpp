/*
 * Covers small adapters between game code and engine objects: a button wrapper with a click
 * stream, a view that hands out a camera, and the constants for shader and animator names. For the
 * first two the main concern is lifetime, since the engine object can be destroyed while the
 * adapter is still held. The tests destroy the node first and then ask the adapter again. The
 * constants are compared with what the engine computes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/rx/disposable.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/material.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "game/frame/controls/animator_hash.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/controls/reactive_button.hpp"
#include "game/frame/controls/shader_hash.hpp"

using engine::scene::Node;

namespace {

class ReactiveButtonTest : public ::testing::Test {
protected:
    ReactiveButtonTest() {
        canvas->AddComponent<engine::scene::Canvas>();
        auto node = canvas->CreateChild("continueButton");
        node->AddComponent<engine::scene::RectTransform>().Stretch();
        button = &node->AddComponent<engine::ui::Button>();
        // Built here and not as a plain member, because the wrapper needs a button that exists
        // only once the node has been set up.
        reactive.emplace(*button);
        scope.Add(reactive->OnClick().Subscribe([this](engine::rx::Unit) { ++clicks; }));
    }
    void Tap() {
        // The button is stretched over its canvas, so a point in the canvas hits it. Press and
        // release share the point and make one click.
        const engine::ui::PointerEvent at{{540, 960}, {}, {540, 960}, false};
        button->HandlePointerDown(at);
        button->HandlePointerUp(at);
    }

    std::shared_ptr<Node> canvas = Node::Create("Popup");
    engine::ui::Button* button = nullptr;
    std::optional<controls::ReactiveButton> reactive;
    engine::rx::CompositeDisposable scope;
    int clicks = 0;
};

TEST_F(ReactiveButtonTest, ClicksArriveWhileInteractableAndTheSwitchIsTheButtonsOwn) {
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(reactive->Interactable());

    reactive->SetInteractable(false);
    // The wrapper keeps no switch of its own: setting it changes the button's field, and writing
    // the field directly below is seen through the wrapper.
    EXPECT_FALSE(button->interactable);
    Tap();
    EXPECT_EQ(clicks, 1);

    button->interactable = true;
    EXPECT_TRUE(reactive->Interactable());
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ReactiveButtonTest, ADestroyedButtonIsNeverInteractableAndHasNoClicks) {
    canvas->Destroy();
    EXPECT_FALSE(reactive->Interactable());
    // Must be harmless on a destroyed button. The subscription that follows completes at once, so
    // a late subscriber is not left waiting for clicks that cannot come.
    reactive->SetInteractable(true);
    bool completed = false;
    scope.Add(reactive->OnClick().Subscribe([](engine::rx::Unit) {}, [&] { completed = true; }));
    EXPECT_TRUE(completed);
}

TEST(OverlayCameraViewTest, GivesItsCameraUntilTheCameraIsDestroyed) {
    auto root = Node::Create("GameContext");
    auto cameraNode = root->CreateChild("OverlayCamera");
    auto& camera = cameraNode->AddComponent<engine::scene::Camera>();
    auto& view = root->AddComponent<controls::OverlayCameraView>(camera);
    EXPECT_EQ(view.GetCamera(), &camera);
    // Destroys just the camera's node. The view sits on the root and stays alive, so it has to
    // notice the loss by itself; it is asked again after ReleaseDestroyed and must still answer
    // null.
    cameraNode->Destroy();
    EXPECT_EQ(view.GetCamera(), nullptr);
    root->ReleaseDestroyed();
    EXPECT_EQ(view.GetCamera(), nullptr);
}

TEST(PropertyIdsTest, AreTheEnginesIdsOfTheirNames) {
    using engine::scene::Material;
    EXPECT_EQ(controls::ShaderHash::TintColor, Material::PropertyToId("_TintColor"));
    EXPECT_EQ(controls::ShaderHash::OffsetX, Material::PropertyToId("_OffsetX"));
    EXPECT_EQ(controls::ShaderHash::OffsetY, Material::PropertyToId("_OffsetY"));
    // Guards against both names ending up with the same id, which the comparisons above would not
    // reveal.
    EXPECT_NE(controls::ShaderHash::OffsetX, controls::ShaderHash::OffsetY);
    EXPECT_EQ(controls::AnimatorHash::Close, "Close");
    EXPECT_EQ(controls::AnimatorHash::Diagonal, "Diagonal");
}

}  // namespace
