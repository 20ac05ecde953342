#pragma once
#include <memory>
#include <vector>

namespace engine::scene {

class Node;

// Destroyed nodes kept alive until a safe moment, so that a callback destroying its
// own node, or an ancestor of it, never runs on freed memory. The scene manager
// keeps one for its scenes and its persistent root and releases it at the end of
// every frame; a tree outside every scene manager keeps one at its top node.
class DestroyedNodes final {
public:
    DestroyedNodes() = default;
    DestroyedNodes(const DestroyedNodes&) = delete;
    DestroyedNodes& operator=(const DestroyedNodes&) = delete;
    ~DestroyedNodes() { Release(); }

    void Keep(std::shared_ptr<Node> node) { _nodes.push_back(std::move(node)); }
    // Frees the kept nodes; freeing may destroy more, so it runs until none is left.
    void Release();
    bool Empty() const { return _nodes.empty(); }

private:
    std::vector<std::shared_ptr<Node>> _nodes;
};

}  // namespace engine::scene
