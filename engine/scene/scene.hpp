#pragma once
// One scene of the build: its index and name, and while loaded the root node
// that owns everything the scene's builder made.
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/node.hpp"

namespace engine::scene {

class Scene final {
public:
    Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return _buildIndex; }
    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _root != nullptr; }
    // nullptr while not loaded.
    Node* Root() const { return _root.get(); }

private:
    friend class SceneManager;

    int _buildIndex;
    std::string _name;
    std::shared_ptr<Node> _root;
};

}  // namespace engine::scene
