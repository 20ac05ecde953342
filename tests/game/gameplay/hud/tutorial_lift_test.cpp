#include "game/gameplay/hud/tutorial_lift.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace hud {
namespace {

// The arrow's picture points along its own x axis; wherever it stands beside its
// control, it is turned to point at the control's middle.
TEST(TutorialArrowTest, PointsAtItsControlFromWhereverItStands) {
    engine::assets::ArtKit art;
    const engine::gfx::Vec2 positions[] = {{0, 150}, {0, -130}, {-120, 0}, {200, 0}, {80, 80}};
    for (const auto position : positions) {
        const auto control = engine::scene::Node::Create("control");
        const auto& arrow = AddTutorialArrow(*control, art, "arrow", position).GetTransform();
        const float radians = arrow.LocalRotation() * std::numbers::pi_v<float> / 180.0f;
        const float length = std::hypot(position.x, position.y);
        EXPECT_GT(-(std::cos(radians) * position.x + std::sin(radians) * position.y) / length, 0.999f)
            << position.x << ", " << position.y;
    }
}

}  // namespace
}  // namespace hud
