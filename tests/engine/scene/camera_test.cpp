/*
 * Checks how an orthographic camera converts between world, viewport and screen points. The
 * fixture places a camera at (2, 1) with a known view size, so expected corners can be worked out
 * by hand; later tests change the screen or the camera's parent and convert again.
 */
#include "engine/scene/camera.hpp"

#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "engine/scene/screen.hpp"

namespace engine::scene {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() : camera(node->AddComponent<Camera>()) {
        node->GetTransform().SetLocalPosition({2, 1, -10});
        // The size is half the view height: 2 * 8 = 16 units tall, and 16 * 1080 / 1920 = 9 wide.
        camera.orthographicSize = 8;  // 16 units tall, 9 wide on the portrait screen
    }

    // Must stay declared before camera, whose initializer adds the component to this node.
    std::shared_ptr<Node> node = Node::Create("MainCamera");
    Camera& camera;
};

TEST_F(CameraTest, ConversionsPlaceTheCentreAndCorners) {
    struct Case {
        gfx::Vec3 world;
        gfx::Vec2 viewport;
        gfx::Vec2 screen;
    };
    // The view spans x 2 ± 4.5 and y 1 ± 8. Viewport y grows upwards and screen y downwards, so
    // the top right corner (6.5, 9) is (1, 1) in one and (1080, 0) in the other.
    const Case cases[] = {
        {{2, 1, 0}, {0.5f, 0.5f}, {540, 960}},
        {{-2.5f, -7, 0}, {0, 0}, {0, 1920}},
        {{6.5f, 9, 0}, {1, 1}, {1080, 0}},
        {{-2.5f, 9, 0}, {0, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        const gfx::Vec2 viewport = camera.WorldToViewportPoint(c.world);
        const gfx::Vec2 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(viewport.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(viewport.y, c.viewport.y, 1e-5f);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    }
}

TEST_F(CameraTest, ConversionsRoundTrip) {
    for (const gfx::Vec3 world : {gfx::Vec3{0, 0, 0}, gfx::Vec3{3.25f, -4.5f, 0}, gfx::Vec3{-20, 30, 0}}) {
        // A screen point carries no depth, so the second argument supplies the z of the result.
        // The last point, (-20, 30), lies outside the view and must convert back as well.
        const gfx::Vec3 viaScreen = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world), 4);
        const gfx::Vec3 viaViewport = camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world));
        EXPECT_NEAR(viaScreen.x, world.x, 1e-4f);
        EXPECT_NEAR(viaScreen.y, world.y, 1e-4f);
        EXPECT_FLOAT_EQ(viaScreen.z, 4);
        EXPECT_NEAR(viaViewport.x, world.x, 1e-4f);
        EXPECT_NEAR(viaViewport.y, world.y, 1e-4f);
    }
}

TEST_F(CameraTest, OnATallerScreenItShowsTheSameHeightOverFewerWidthAndMapsToItsPixels) {
    // The camera is not told about this object; its existence is enough to change the screen the
    // camera measures. The width becomes 16 * 1080 / 2400 = 7.2 units.
    Screen tall(1080, 2400);
    EXPECT_NEAR(camera.ViewSize().x, 16 * 1080.0f / 2400, 1e-4);
    EXPECT_FLOAT_EQ(camera.ViewSize().y, 16);
    const gfx::Vec2 centre = camera.WorldToScreenPoint({2, 1, 0});
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 1200);
    const gfx::Vec2 top = camera.WorldToScreenPoint({2, 9, 0});
    EXPECT_NEAR(top.y, 0, 1e-3);
}

TEST_F(CameraTest, FollowsItsNodeInTheWorld) {
    auto rig = Node::Create("Rig");
    rig->GetTransform().SetLocalPosition({10, 0, 0});
    // Reparenting keeps the local position, so the camera moves to (10 + 2, 1) and that point
    // lands in the middle of the screen.
    node->SetParent(*rig);
    const gfx::Vec2 screen = camera.WorldToScreenPoint({12, 1, 0});
    EXPECT_NEAR(screen.x, 540, 1e-3f);
    EXPECT_NEAR(screen.y, 960, 1e-3f);
}

}  // namespace
}  // namespace engine::scene
