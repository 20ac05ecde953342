/*
 * Checks the world rectangle a sprite mask covers, worked out from the sprite's size and pivot and
 * the node's world position and scale, and the point test made against it. World y grows upwards
 * and a rectangle starts at its lower left corner.
 */
#include "engine/ui/sprite_mask.hpp"

#include <gtest/gtest.h>

#include "engine/scene/node.hpp"

namespace engine::ui {
namespace {

TEST(SpriteMask, CoversItsSpriteAtTheNodesWorldPlaceAndScale) {
    auto board = scene::Node::Create("board");
    board->GetTransform().SetLocalPosition({1, 2, 0});
    board->GetTransform().SetLocalScale({2, 2, 1});
    auto frame = board->CreateChild("mask");
    // The parent's scale applies to this offset too: 1 + 2 * 0.5 = 2.
    frame->GetTransform().SetLocalPosition({0.5f, 0, 0});
    auto& mask = frame->AddComponent<SpriteMask>();
    mask.sprite = gfx::Sprite::FromBitmap(std::make_shared<gfx::Bitmap>(400, 200), "frame", 100);
    mask.sprite.pivot = {0.5f, 0};
    // 4 x 2 units, doubled by the parent, centred on x = 2 and standing on y = 2.
    EXPECT_EQ(mask.WorldRect(), (gfx::Rect{-2, 2, 8, 4}));
    EXPECT_TRUE(mask.Contains({5.9f, 5.9f}));
    EXPECT_FALSE(mask.Contains({2, 1.9f}));
}

TEST(SpriteMask, AMirroredMaskStillCoversAPositiveArea) {
    auto node = scene::Node::Create("mask");
    node->GetTransform().SetLocalScale({-1, 1, 1});
    auto& mask = node->AddComponent<SpriteMask>();
    mask.sprite = gfx::Sprite::FromBitmap(std::make_shared<gfx::Bitmap>(200, 100), "frame", 100);
    mask.sprite.pivot = {0, 0};
    // Unmirrored, the 2 x 1 unit sprite would span x from 0 to 2. The scale of -1 turns that into
    // -2 to 0, given as a start of -2 and a width of 2, never as a negative width.
    EXPECT_EQ(mask.WorldRect(), (gfx::Rect{-2, 0, 2, 1}));
    EXPECT_EQ(SpriteMask().WorldRect(), gfx::Rect{});
}

}  // namespace
}  // namespace engine::ui
