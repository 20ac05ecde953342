/*
 * Checks that a material is shared through its pointer until an instance is made, and that
 * properties can be reached by name or by id.
 */
#include "engine/scene/material.hpp"

#include <gtest/gtest.h>

namespace engine::scene {
namespace {

TEST(MaterialTest, SharedUntilInstanced) {
    auto shared = std::make_shared<Material>("Glow");
    shared->SetFloat("_OffsetX", 0.25f);
    shared->SetMainColor(gfx::Color::FromRgb(0xFF0000));
    // This copies the pointer, not the material, so a write through user shows up in shared.
    std::shared_ptr<Material> user = shared;
    user->SetFloat("_OffsetX", 0.5f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_OffsetX"), 0.5f);

    // The instance starts with the current values and a suffixed name, and later writes to it
    // leave the shared material alone.
    auto instance = shared->Instance();
    instance->SetFloat("_OffsetX", 0.75f);
    instance->SetMainColor(instance->MainColor().WithAlpha(0.5f));
    EXPECT_FLOAT_EQ(shared->GetFloat("_OffsetX"), 0.5f);
    EXPECT_FLOAT_EQ(shared->MainColor().a, 1);
    EXPECT_EQ(instance->MainColor(), gfx::Color::FromRgb(0xFF0000, 0.5f));
    EXPECT_EQ(instance->Name(), "Glow (Instance)");
}

TEST(MaterialTest, NamesAndIdsReachTheSameProperty) {
    const int tint = Material::PropertyToId("_TintColor");
    EXPECT_EQ(Material::PropertyToId("_TintColor"), tint);
    EXPECT_NE(Material::PropertyToId("_OffsetY"), tint);

    Material material;
    EXPECT_FALSE(material.HasColor(tint));
    // An unset colour reads as white and an unset float as 0, so HasColor is the way to tell unset
    // from set.
    EXPECT_EQ(material.GetColor(tint), gfx::Color::White());
    EXPECT_FLOAT_EQ(material.GetFloat("_Unset"), 0);
    material.SetColor(tint, gfx::Color::Black());
    EXPECT_TRUE(material.HasColor("_TintColor"));
    EXPECT_EQ(material.GetColor("_TintColor"), gfx::Color::Black());
}

}  // namespace
}  // namespace engine::scene
