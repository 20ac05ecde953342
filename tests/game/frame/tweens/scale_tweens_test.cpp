/*
 * Checks the helpers that punch a node's scale and set it back to one, by stepping a tween manager
 * by hand. The last strong reference may go while a punch is running, and the tween must then end
 * without touching the node.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/tweens/scale_tweens.hpp"

using engine::gfx::Vec3;

namespace {

class ScaleTweensTest : public ::testing::Test {
protected:
    void Advance(double seconds) { tweens.Update(seconds, seconds); }

    engine::tween::TweenManager tweens;
    std::shared_ptr<engine::scene::Node> node = engine::scene::Node::Create("punched");
};

TEST_F(ScaleTweensTest, PunchSwingsTheScaleAndEndsWhereItBegan) {
    node->GetTransform().SetLocalScale({2, 2, 2});
    tweens::PunchLocalScale(tweens, *node, 0.5f, 1.0, 4);
    Advance(0);
    Advance(0.1);
    // A tenth of a second into the one-second punch, where the scale must have left 2 equally on
    // all axes.
    const Vec3 swung = node->GetTransform().LocalScale();
    EXPECT_NE(swung.x, 2.0f);
    EXPECT_FLOAT_EQ(swung.x, swung.y);
    EXPECT_FLOAT_EQ(swung.x, swung.z);
    Advance(1.0);
    EXPECT_FLOAT_EQ(node->GetTransform().LocalScale().x, 2.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ScaleTweensTest, NodeGoneMidPunchOrBeforeResetIsLeftAlone) {
    tweens::PunchLocalScale(tweens, *node, 0.5f, 1.0, 4);
    Advance(0);
    Advance(0.1);
    std::weak_ptr<engine::scene::Node> weak = node;
    // Drops the fixture's reference with 0.9 s of the punch to go; the later steps and the reset
    // then find no node.
    node.reset();
    Advance(1.0);
    tweens::ResetLocalScale(weak);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ScaleTweensTest, ResetSetsTheScaleBackToOne) {
    node->GetTransform().SetLocalScale({1.3f, 0.7f, 2});
    tweens::ResetLocalScale(node);
    const Vec3 scale = node->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

}  // namespace
