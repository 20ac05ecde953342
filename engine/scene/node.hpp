#pragma once
// The retained scene tree. Every visible or behaving thing is a Node: a name, an
// active flag, a Transform, components and ordered children. A parent owns its
// children through std::shared_ptr (a scene owns its root); everybody else keeps
// a std::weak_ptr (see weak_handle.hpp) and checks IsNullOrDestroyed before use.
//
// - Paths are names joined by "/"; Find("a/b") walks down from this node.
// - ActiveInHierarchy: this node and all its ancestors are active. Components hear
//   OnEnable/OnDisable when that changes, and OnDestroy when the node is destroyed.
// - Destroy() detaches the node, notifies its subtree and marks it destroyed; the
//   node itself waits in the DestroyedNodes of its tree (the scene manager's, which
//   it releases at the end of each frame, or that of a free tree's top node, freed
//   by ReleaseDestroyed()), so destroying from inside any callback is safe.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/destroyed_nodes.hpp"
#include "engine/scene/transform.hpp"

namespace engine::scene {

class Node final : public std::enable_shared_from_this<Node> {
    struct Private {};

public:
    static std::shared_ptr<Node> Create(std::string name);
    Node(Private, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Names from the topmost ancestor down to this node, joined by "/".
    std::string Path() const;
    // A descendant by relative path ("a/b"); nullptr when there is none.
    Node* Find(std::string_view path) const;

    // --- hierarchy ------------------------------------------------------------
    std::shared_ptr<Node> CreateChild(std::string name);
    // Moves `child` under this node as its last child. Throws std::invalid_argument
    // for a null child, this node or one of its ancestors, and std::logic_error
    // when either node is destroyed.
    void AddChild(std::shared_ptr<Node> child, bool worldPositionStays = false);
    void SetParent(Node& parent, bool worldPositionStays = false);
    Node* Parent() const { return _parent; }
    // A snapshot: safe to iterate while children are added, moved or destroyed.
    std::vector<std::shared_ptr<Node>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }

    int SiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // --- activity and lifetime ------------------------------------------------
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    // For the top node of a tree: the nodes destroyed in it wait in `destroyed`
    // (which must outlive the tree) instead of at this node.
    void KeepDestroyedIn(DestroyedNodes& destroyed) { _keeper = &destroyed; }
    // For the top node of a free tree: frees the nodes destroyed in it since the last call.
    void ReleaseDestroyed();

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // --- components -----------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    // This node first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    void Attach(std::shared_ptr<Component> component);
    void NotifyActivation(bool active);
    void DestroyTree();
    // Where a node destroyed in this node's tree waits: the keeper of its top node.
    DestroyedNodes& KeeperOfTree();
    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    Transform _transform{*this};
    bool _activeSelf = true;
    bool _destroyed = false;
    DestroyedNodes* _keeper = nullptr;
    std::unique_ptr<DestroyedNodes> _ownDestroyed;  // a free tree's, made at its first destroyed node
};

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from scene::Component");
    if (_destroyed) throw std::logic_error("cannot add a component to destroyed node " + _name);
    if constexpr (std::is_same_v<T, RectTransform>) {
        if (_transform._rect) throw std::logic_error("node " + _name + " already has a RectTransform");
    }
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& result = *component;
    if constexpr (std::is_same_v<T, RectTransform>) _transform._rect = &result;
    Attach(std::move(component));
    return result;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, false);
    return found;
}

template <class T>
void Node::Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const auto& child : _children) {
        child->Collect(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

}  // namespace engine::scene
