/*
 * Keeps the scene tree consistent while component hooks change it. Links and flags are updated
 * before the hooks run, and loops that call hooks walk copies of the lists. Moving or switching a
 * node compares its activity before and after, and notifies the subtree only on a change.
 * Destroying one parks it in the tree's keeper, detaches it, then notifies its subtree, and its
 * memory goes when the keeper is released.
 */
#include "engine/scene/node.hpp"

#include <algorithm>

namespace engine::scene {

void DestroyedNodes::Release() {
    while (!_nodes.empty()) {
        // The batch moves to a local that is freed at the end of each pass, so a node destroyed
        // meanwhile lands in _nodes for the next pass.
        auto released = std::move(_nodes);
        _nodes.clear();
    }
}

std::shared_ptr<Node> Node::Create(std::string name) { return std::make_shared<Node>(Private{}, std::move(name)); }

Node::Node(Private, std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // Components may also outlive the node through other shared pointers; with _node null,
    // GetNode() throws instead of reaching freed memory.
    for (auto& component : _components) component->_node = nullptr;
    for (auto& child : _children) child->_parent = nullptr;  // someone may still hold a child
}

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

Node* Node::Find(std::string_view path) const {
    Node* found = nullptr;
    const std::vector<std::shared_ptr<Node>>* candidates = &_children;
    while (true) {
        // For "a/b" the first pass matches "a" and leaves "b"; the second finds no slash and
        // returns its match. Among siblings of the same name the first wins.
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        if (name.empty()) return nullptr;  // an empty path, "//" or a trailing "/"
        const auto match = std::find_if(candidates->begin(), candidates->end(),
                                        [name](const auto& child) { return child->_name == name; });
        if (match == candidates->end()) return nullptr;
        found = match->get();
        if (slash == std::string_view::npos) return found;
        candidates = &found->_children;
        path.remove_prefix(slash + 1);
    }
}

std::shared_ptr<Node> Node::CreateChild(std::string name) {
    auto child = Create(std::move(name));
    AddChild(child);
    return child;
}

void Node::AddChild(std::shared_ptr<Node> child, bool worldPositionStays) {
    if (!child) throw std::invalid_argument("cannot add a null child to " + _name);
    // Walking up from this node catches both the node itself and its ancestors, either of which
    // would close a cycle of owning pointers.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child.get()) throw std::invalid_argument("node " + child->_name + " cannot become its own descendant");
    }
    if (_destroyed || child->_destroyed) throw std::logic_error("cannot reparent destroyed nodes (" + child->_name + ")");

    const bool wasActive = child->ActiveInHierarchy();
    // World values are read while the old parent is still linked, as they depend on the chain of
    // parents.
    const gfx::Vec3 position = child->_transform.Position();
    const gfx::Vec3 scale = child->_transform.Scale();
    const float rotation = child->_transform.Rotation();

    if (Node* old = child->_parent) {
        // The parameter still owns the child here, so dropping the old parent's reference cannot
        // free it. Adding a child to its present parent just moves it to the end.
        std::erase(old->_children, child);
    }
    child->_parent = this;
    _children.push_back(child);

    if (worldPositionStays) {
        child->_transform.SetRotation(rotation);
        child->_transform.SetScale(scale);
        child->_transform.SetPosition(position);
    }
    const bool isActive = child->ActiveInHierarchy();
    if (isActive != wasActive) child->NotifyActivation(isActive);
}

void Node::SetParent(Node& parent, bool worldPositionStays) { parent.AddChild(shared_from_this(), worldPositionStays); }

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    const auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& node) { return node.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    // With 4 siblings, index 9 clamps to 3; after the erase 3 remain, so inserting at 3 appends.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = siblings[static_cast<size_t>(from)];
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

void Node::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    const bool isActive = ActiveInHierarchy();
    if (isActive != wasActive) NotifyActivation(isActive);
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_activeSelf || node->_destroyed) return false;
    }
    return true;
}

void Node::NotifyActivation(bool active) {
    // A hook may drop the last outside reference to this node.
    auto keepAlive = shared_from_this();
    // Snapshots: a hook may add components or reparent, activate or destroy nodes.
    const auto components = _components;
    for (const auto& component : components) {
        // A component added by an earlier hook was already enabled in Attach, and is not told
        // twice.
        if (component->_destroyed || component->_enabled == active) continue;
        if (active != ActiveInHierarchy()) return;  // a hook changed the activity again
        component->_enabled = active;
        active ? component->OnEnable() : component->OnDisable();
    }
    for (const auto& child : Children()) {
        // A hook may have moved the child away, and a child whose own flag is off was inactive
        // before and stays so.
        if (child->_parent == this && child->_activeSelf) child->NotifyActivation(active);
    }
}

void Node::Attach(std::shared_ptr<Component> component) {
    component->_node = this;
    // The component is linked and listed before OnEnable, so the hook can already use its node and
    // find itself there.
    _components.push_back(component);
    if (ActiveInHierarchy()) {
        component->_enabled = true;
        component->OnEnable();
    }
}

void Node::Destroy() {
    if (_destroyed) return;
    // Erasing the node from its parent may drop the last other owner, so this reference carries it
    // through DestroyTree.
    auto self = shared_from_this();
    // A free tree's top node is held by whoever destroys it; any other node is not.
    if (_parent || _keeper) KeeperOfTree().Keep(self);
    // Detaching comes after the keeper lookup, which climbs through _parent to the top node.
    if (_parent) {
        std::erase(_parent->_children, self);
        _parent = nullptr;
    }
    DestroyTree();
}

void Node::DestroyTree() {
    // Set before any hook runs: the whole subtree now reads as inactive, and a repeated Destroy()
    // from a hook returns at once.
    _destroyed = true;
    const auto components = _components;
    for (const auto& component : components) {
        if (component->_destroyed) continue;
        if (component->_enabled) {
            // Cleared before the hook. Only enabled components hear OnDisable, and always ahead of
            // OnDestroy.
            component->_enabled = false;
            component->OnDisable();
        }
        component->_destroyed = true;
        component->OnDestroy();
    }
    // Children stay linked to this node, so they are kept and freed along with it.
    for (const auto& child : Children()) {
        if (!child->_destroyed) child->DestroyTree();
    }
}

DestroyedNodes& Node::KeeperOfTree() {
    Node* top = this;
    while (top->_parent) top = top->_parent;
    // A keeper set through KeepDestroyedIn wins; otherwise the top node makes its own on first
    // use.
    if (top->_keeper) return *top->_keeper;
    if (!top->_ownDestroyed) top->_ownDestroyed = std::make_unique<DestroyedNodes>();
    return *top->_ownDestroyed;
}

void Node::ReleaseDestroyed() {
    if (_ownDestroyed) _ownDestroyed->Release();
}

}  // namespace engine::scene
