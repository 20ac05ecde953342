/*
 * Checks how the alpha and input flags of groups on several ancestors combine for a node below
 * them.
 */
#include "engine/scene/canvas_group.hpp"

#include <gtest/gtest.h>

#include "engine/scene/node.hpp"

namespace engine::scene {
namespace {

TEST(CanvasGroupTest, EffectiveValuesCombineDownTheHierarchy) {
    auto root = Node::Create("Root");
    auto& outer = root->AddComponent<CanvasGroup>();
    auto middle = root->CreateChild("Middle");
    auto& inner = middle->CreateChild("Inner")->AddComponent<CanvasGroup>();
    auto leaf = inner.GetNode().CreateChild("Leaf");

    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 1);
    outer.alpha = 0.5f;
    inner.alpha = 0.5f;
    // The leaf sits under both groups, 0.5 * 0.5 = 0.25, while middle is above the inner group and
    // gets only the outer 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*middle), 0.5f);

    outer.interactable = false;
    inner.blocksRaycasts = false;
    // One false flag anywhere above is enough to switch the leaf off.
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(*leaf));
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(*leaf));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(*middle));
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(*Node::Create("Alone")));
}

}  // namespace
}  // namespace engine::scene
