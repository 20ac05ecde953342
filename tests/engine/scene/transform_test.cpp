/*
 * Checks how a child's local position, rotation and scale combine with its parent's into world
 * values, and how world values are converted back. The tests share a small parent and child chain
 * whose numbers can be worked out by hand.
 */
#include "engine/scene/transform.hpp"

#include <gtest/gtest.h>

#include "engine/scene/node.hpp"

namespace engine::scene {
namespace {

void ExpectNear(gfx::Vec3 actual, gfx::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Parent at (10, 0) turned 90 degrees and scaled 2; child one unit along its x.
class TransformChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent->GetTransform().SetLocalPosition({10, 0, 1});
        parent->GetTransform().SetLocalRotation(90);
        parent->GetTransform().SetLocalScale({2, 2, 1});
        child->GetTransform().SetLocalPosition({1, 0, 2});
        child->GetTransform().SetLocalRotation(30);
        child->GetTransform().SetLocalScale({3, 0.5f, 1});
    }

    std::shared_ptr<Node> parent = Node::Create("Parent");
    // Built through parent, which must stay declared above it because members are initialised in
    // declaration order.
    std::shared_ptr<Node> child = parent->CreateChild("Child");
};

TEST_F(TransformChainTest, WorldValuesComposeUpTheChain) {
    const Transform& t = child->GetTransform();
    // The child's (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2) and moved by (10,
    // 0) to (10, 2); z is 1 + 2 = 3.
    ExpectNear(t.Position(), {10, 2, 3});
    EXPECT_FLOAT_EQ(t.Rotation(), 120);
    ExpectNear(t.Scale(), {6, 1, 1});
    ExpectNear(t.TransformPoint({1, 0, 0}), {10 + 6 * -0.5f, 2 + 6 * 0.8660254f, 3});
}

TEST_F(TransformChainTest, WorldSettersRoundTripThroughTheParent) {
    Transform& t = child->GetTransform();
    t.SetPosition({4, -3, 7});
    t.SetRotation(-45);
    t.SetScale({1, 4, 2});
    ExpectNear(t.Position(), {4, -3, 7});
    EXPECT_FLOAT_EQ(t.Rotation(), -45);
    ExpectNear(t.Scale(), {1, 4, 2});
    // World (4, -3) less the parent's (10, 0) is (-6, -3); turned back 90 degrees it is (-3, 6),
    // and halved (-1.5, 3).
    ExpectNear(t.LocalPosition(), {-1.5f, 3, 6});
    ExpectNear(t.InverseTransformPoint(t.TransformPoint({2, 5, 1})), {2, 5, 1});
}

TEST_F(TransformChainTest, ReparentingKeepsWorldValuesOnlyWhenAsked) {
    auto other = Node::Create("Other");
    other->GetTransform().SetLocalPosition({-5, 5, 0});
    child->SetParent(*other, true);
    ExpectNear(child->GetTransform().Position(), {10, 2, 3});
    EXPECT_NEAR(child->GetTransform().Rotation(), 120, 1e-4f);
    ExpectNear(child->GetTransform().Scale(), {6, 1, 1});

    const gfx::Vec3 local = child->GetTransform().LocalPosition();
    // AddChild keeps the local values, so the world position changes with the new parent.
    parent->AddChild(child);
    ExpectNear(child->GetTransform().LocalPosition(), local);
}

TEST_F(TransformChainTest, ZeroScaledParentLeavesLocalValuesAlone) {
    parent->GetTransform().SetLocalScale({0, 0, 1});
    Transform& t = child->GetTransform();
    t.SetPosition({100, 100, 0});
    t.SetScale({5, 5, 5});
    ExpectNear(t.LocalPosition(), {1, 0, 2});
    // A parent scale of 0 cannot be divided out, so x and y keep 3 and 0.5, while z, under a
    // parent scale of 1, takes the 5. The position above is left whole, z included.
    ExpectNear(t.LocalScale(), {3, 0.5f, 5});
}

}  // namespace
}  // namespace engine::scene
