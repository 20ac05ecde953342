#pragma once
// View templates by id: each id has a builder that makes a fresh node subtree,
// the desktop stand-in for authored prefabs. Instantiate puts a new copy under a
// parent (or hands it to the caller when there is none).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

namespace engine::scene {

class TemplateRegistry final {
public:
    using Builder = std::function<std::shared_ptr<Node>()>;

    TemplateRegistry() = default;
    TemplateRegistry(const TemplateRegistry&) = delete;
    TemplateRegistry& operator=(const TemplateRegistry&) = delete;

    // Throws std::invalid_argument for an empty builder or an id already taken.
    void Register(std::string id, Builder builder);
    bool Contains(std::string_view id) const;
    // Throws std::out_of_range naming an unknown id, std::logic_error when the
    // builder returns nothing.
    std::shared_ptr<Node> Instantiate(std::string_view id, Node* parent = nullptr) const;
    static void Destroy(Node& node) { node.Destroy(); }

private:
    std::map<std::string, Builder, std::less<>> _builders;
};

}  // namespace engine::scene
