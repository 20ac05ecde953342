/*
 * Exercises the node tree: naming and lookup, sibling order, reparenting, activation, destruction
 * and component search. A node is destroyed in two stages: Destroy detaches and notifies at once,
 * while memory is held until ReleaseDestroyed on the root. RecordingComponent writes its hooks to
 * the fixture's shared log as "name:event", so tests clear the log before the part they check and
 * then compare the exact sequence.
 */
#include "engine/scene/node.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/weak_handle.hpp"
#include "recording_component.hpp"

namespace engine::scene {
namespace {

using ::testing::ElementsAre;
using testing::RecordingComponent;

std::vector<std::string> Names(const Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.Children()) names.push_back(child->Name());
    return names;
}

class NodeTest : public ::testing::Test {
protected:
    // Lets go of nodes a test destroyed but did not release, while the fixture's members still
    // exist.
    void TearDown() override { root->ReleaseDestroyed(); }

    std::shared_ptr<Node> root = Node::Create("Root");
    std::vector<std::string> log;
};

TEST_F(NodeTest, PathsAndFindWalkNames) {
    auto panel = root->CreateChild("Panel");
    auto button = panel->CreateChild("PlayButton");
    EXPECT_EQ(button->Path(), "Root/Panel/PlayButton");
    EXPECT_EQ(root->Find("Panel/PlayButton"), button.get());
    EXPECT_EQ(panel->Find("PlayButton"), button.get());
    // Find starts below the node and needs the full path, so "PlayButton" alone fails from the
    // root. Empty parts, whether from an empty string, a trailing slash or a double one, match
    // nothing.
    for (const char* missing : {"", "Panel/", "PlayButton", "Panel/Nope", "Panel//PlayButton"}) {
        EXPECT_EQ(root->Find(missing), nullptr) << missing;
    }
}

TEST_F(NodeTest, SiblingOrderMovesAndClamps) {
    for (const char* name : {"a", "b", "c", "d"}) root->CreateChild(name);
    Node& b = *root->Find("b");
    b.SetAsLastSibling();
    EXPECT_THAT(Names(*root), ElementsAre("a", "c", "d", "b"));
    EXPECT_EQ(b.SiblingIndex(), 3);
    b.SetAsFirstSibling();
    EXPECT_THAT(Names(*root), ElementsAre("b", "a", "c", "d"));
    // The index is the place the node ends up in, counted after it has been taken out: b leaves a,
    // c, d and goes in at 2, before d.
    b.SetSiblingIndex(2);
    EXPECT_THAT(Names(*root), ElementsAre("a", "c", "b", "d"));
    // Out-of-range values are clamped, not rejected: 99 becomes the last place and -5 the first.
    b.SetSiblingIndex(99);
    EXPECT_THAT(Names(*root), ElementsAre("a", "c", "d", "b"));
    b.SetSiblingIndex(-5);
    EXPECT_THAT(Names(*root), ElementsAre("b", "a", "c", "d"));
}

TEST_F(NodeTest, ReparentingMovesTheChildAndRejectsCycles) {
    auto left = root->CreateChild("Left");
    auto right = root->CreateChild("Right");
    auto item = left->CreateChild("Item");
    item->SetParent(*right);
    EXPECT_EQ(item->Parent(), right.get());
    EXPECT_EQ(left->ChildCount(), 0);
    // The item is a descendant of the root, so this would close a loop. A node as its own parent
    // is the shortest such loop.
    EXPECT_THROW(root->SetParent(*item), std::invalid_argument);
    EXPECT_THROW(item->SetParent(*item), std::invalid_argument);
    EXPECT_THROW(root->AddChild(nullptr), std::invalid_argument);
}

TEST_F(NodeTest, ActiveInHierarchyNeedsEveryAncestor) {
    auto parent = root->CreateChild("Parent");
    auto child = parent->CreateChild("Child");
    parent->SetActive(false);
    // The child's own flag is untouched by its parent, which is why it becomes active again
    // without being set.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(NodeTest, EnableAndDisableFollowTheHierarchy) {
    auto parent = root->CreateChild("Parent");
    auto child = parent->CreateChild("Child");
    child->AddComponent<RecordingComponent>(log, "child");
    auto hidden = parent->CreateChild("Hidden");
    hidden->SetActive(false);
    // Adding a component to an active node enables it at once; here the node is inactive, so
    // nothing is logged.
    hidden->AddComponent<RecordingComponent>(log, "hidden");
    EXPECT_THAT(log, ElementsAre("child:enable"));

    log.clear();
    parent->SetActive(false);
    // Repeating the same state must not notify again: the log shows one disable for two calls.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("child:disable", "child:enable"));

    log.clear();
    auto inactive = root->CreateChild("Inactive");
    inactive->SetActive(false);
    // Moving under an inactive parent disables the child although its own flag stays true. The
    // hidden node is still under the active parent, so switching it on enables its component.
    child->SetParent(*inactive);
    hidden->SetActive(true);
    EXPECT_THAT(log, ElementsAre("child:disable", "hidden:enable"));
}

TEST_F(NodeTest, DestroyNotifiesTheSubtreeOnceAndDetaches) {
    auto parent = root->CreateChild("Parent");
    parent->AddComponent<RecordingComponent>(log, "parent");
    auto child = parent->CreateChild("Child");
    child->AddComponent<RecordingComponent>(log, "child");
    log.clear();

    parent->Destroy();
    // The second call has no effect, so each hook below appears once. The parent is notified
    // before its child, and disable comes before destroy.
    parent->Destroy();
    EXPECT_THAT(log, ElementsAre("parent:disable", "parent:destroy", "child:disable", "child:destroy"));
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_THROW(parent->AddComponent<RecordingComponent>(log, "late"), std::logic_error);
    // A destroyed node cannot come back: adding a component to it or attaching it again throws.
    EXPECT_THROW(root->AddChild(parent), std::logic_error);
}

TEST_F(NodeTest, DestroyingSiblingsWhileIteratingChildren) {
    for (const char* name : {"a", "b", "c", "d"}) root->CreateChild(name);
    std::vector<std::string> visited;
    for (const auto& child : root->Children()) {
        visited.push_back(child->Name());
        // Destroys a sibling the loop has not reached yet. "c" must still be visited, so the
        // sequence being iterated may not shrink or shift when children detach.
        if (child->Name() == "a") root->Find("c")->Destroy();
        if (!child->IsDestroyed()) child->Destroy();
    }
    EXPECT_THAT(visited, ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(NodeTest, AComponentMayDestroyItsOwnNodeFromAHook) {
    std::weak_ptr<Node> weakNode;
    {
        // The strong pointer ends with this block, so afterwards the test itself does not keep the
        // node alive.
        auto doomed = root->CreateChild("Doomed");
        weakNode = doomed;
        auto& component = doomed->AddComponent<RecordingComponent>(log, "doomed");
        // Destroys the node while its own component is still running. Without the delayed release,
        // the line after Destroy would touch freed memory.
        component.onUpdate = [&component] {
            component.GetNode().Destroy();
            component.GetNode().SetName("still reachable");  // the node lives until released
        };
    }
    root->Find("Doomed")->GetComponent<RecordingComponent>()->Update(0, 0);
    ASSERT_FALSE(weakNode.expired());
    EXPECT_EQ(weakNode.lock()->Name(), "still reachable");
    root->ReleaseDestroyed();
    EXPECT_TRUE(weakNode.expired());
}

TEST_F(NodeTest, WeakHandlesReportNullOrDestroyed) {
    auto child = root->CreateChild("Child");
    auto& component = child->AddComponent<RecordingComponent>(log, "c");
    std::weak_ptr<Node> node = MakeWeak(*child);
    std::weak_ptr<RecordingComponent> handle = MakeWeak(component);
    EXPECT_FALSE(IsNullOrDestroyed(node));
    EXPECT_FALSE(IsNullOrDestroyed(handle));
    EXPECT_TRUE(IsNullOrDestroyed(static_cast<const Node*>(nullptr)));
    EXPECT_TRUE(IsNullOrDestroyed(std::weak_ptr<Node>{}));

    child->Destroy();
    // Both handles report destroyed while the objects still exist: child holds the node, and
    // nothing has been released yet.
    EXPECT_TRUE(IsNullOrDestroyed(node));
    EXPECT_TRUE(IsNullOrDestroyed(handle));
    // The test's own pointer has to go too, or the node would survive ReleaseDestroyed and the
    // handle would not expire.
    child.reset();
    root->ReleaseDestroyed();
    EXPECT_TRUE(node.expired());
    EXPECT_TRUE(IsNullOrDestroyed(handle));
}

TEST_F(NodeTest, AComponentOutlivingItsNodeRefusesToReachIt) {
    auto child = root->CreateChild("Child");
    // Shares ownership of the component alone. Once the node is gone, GetNode must throw and not
    // return a dangling reference.
    std::shared_ptr<Component> kept = child->AddComponent<RecordingComponent>(log, "c").shared_from_this();
    child->Destroy();
    child.reset();
    root->ReleaseDestroyed();
    EXPECT_THROW(kept->GetNode(), std::logic_error);
}

// An empty component type of its own, so a lookup can match just the instances added below.
class Marker final : public Component {};

TEST_F(NodeTest, ComponentLookupsInChildren) {
    auto a = root->CreateChild("a");
    auto b = a->CreateChild("b");
    auto hidden = root->CreateChild("hidden");
    auto& inB = b->AddComponent<Marker>();
    auto& inHidden = hidden->AddComponent<Marker>();
    hidden->SetActive(false);

    // GetComponent looks at the node itself, while the InChildren forms go down through the
    // subtree and find the marker two levels below.
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), &inB);
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(&inB));
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ElementsAre(&inB, &inHidden));
    // The inactive rule covers the starting node as well: its own marker is skipped unless
    // inactive nodes are asked for.
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true), &inHidden);
}

}  // namespace
}  // namespace engine::scene
