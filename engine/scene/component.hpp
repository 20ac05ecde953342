#pragma once
// Behaviour attached to a node. The node owns its components; a component lives
// as long as its node and reaches it through GetNode(). Hooks, all on the main
// thread: OnEnable when the component becomes part of the active tree (also when
// added to an active node), OnDisable when it leaves it, OnDestroy once when its
// node is destroyed, Update once per frame while its node is active in the
// hierarchy of a loaded scene.
#include <memory>

namespace engine::scene {

class Node;

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Throws std::logic_error once the owning node no longer exists.
    Node& GetNode();
    const Node& GetNode() const;
    bool IsDestroyed() const { return _destroyed; }
    // True between OnEnable and OnDisable.
    bool IsEnabled() const { return _enabled; }

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update(float /*scaledDelta*/, float /*unscaledDelta*/) {}

protected:
    Component() = default;

private:
    friend class Node;

    Node* _node = nullptr;
    bool _enabled = false;
    bool _destroyed = false;
};

}  // namespace engine::scene
