/*
 * Checks that named builders yield a new node tree on each Instantiate, optionally attached to a
 * parent, and that wrong names or builders raise distinct errors.
 */
#include "engine/scene/template_registry.hpp"

#include <gtest/gtest.h>

namespace engine::scene {
namespace {

TEST(TemplateRegistryTest, InstantiateBuildsFreshCopiesUnderTheParent) {
    TemplateRegistry registry;
    registry.Register("ShopPackageView", [] {
        auto root = Node::Create("ShopPackageView");
        root->CreateChild("priceText");
        return root;
    });
    auto parent = Node::Create("List");
    auto first = registry.Instantiate("ShopPackageView", parent.get());
    auto second = registry.Instantiate("ShopPackageView", parent.get());
    EXPECT_NE(first, second);
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_NE(first->Find("priceText"), nullptr);
    EXPECT_EQ(registry.Instantiate("ShopPackageView")->Parent(), nullptr);

    // The child count drops at once, but the node object lives on: first still owns it, and the
    // parent lets go of destroyed children in ReleaseDestroyed.
    TemplateRegistry::Destroy(*first);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(parent->ChildCount(), 1);
    parent->ReleaseDestroyed();
}

TEST(TemplateRegistryTest, MistakesAreReportedByName) {
    TemplateRegistry registry;
    // A builder that returns null is accepted here, as it has not run yet; the error comes from
    // Instantiate.
    registry.Register("Empty", [] { return std::shared_ptr<Node>{}; });
    EXPECT_THROW(registry.Register("Empty", [] { return Node::Create("x"); }), std::invalid_argument);
    EXPECT_THROW(registry.Register("NoBuilder", {}), std::invalid_argument);
    EXPECT_THROW(registry.Instantiate("Empty"), std::logic_error);
    try {
        registry.Instantiate("ChestPopupView");
        FAIL() << "an unknown template must not instantiate";
    } catch (const std::out_of_range& error) {
        // Only the name is looked for, so the message's wording may change freely.
        EXPECT_NE(std::string(error.what()).find("ChestPopupView"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine::scene
