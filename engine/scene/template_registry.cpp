/*
 * Maps ids to builder functions and runs the matching builder on each Instantiate, optionally
 * attaching the result to a parent.
 */
#include "engine/scene/template_registry.hpp"

#include <stdexcept>

namespace engine::scene {

void TemplateRegistry::Register(std::string id, Builder builder) {
    if (!builder) throw std::invalid_argument("view template " + id + " has no builder");
    // Checked explicitly because emplace on a map silently keeps the existing entry.
    if (_builders.contains(id)) throw std::invalid_argument("view template " + id + " is already registered");
    _builders.emplace(std::move(id), std::move(builder));
}

bool TemplateRegistry::Contains(std::string_view id) const { return _builders.find(id) != _builders.end(); }

std::shared_ptr<Node> TemplateRegistry::Instantiate(std::string_view id, Node* parent) const {
    const auto found = _builders.find(id);
    if (found == _builders.end()) throw std::out_of_range("unknown view template: " + std::string(id));
    auto root = found->second();
    if (!root) throw std::logic_error("view template " + std::string(id) + " built nothing");
    // The pointer is passed by copy, so the caller still receives the root after the parent has
    // taken its share.
    if (parent) parent->AddChild(root);
    return root;
}

}  // namespace engine::scene
