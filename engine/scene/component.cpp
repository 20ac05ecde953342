/*
 * Guards the raw node pointer, which Node::Attach sets and Node's destructor clears, by throwing
 * when it is null.
 */
#include "engine/scene/component.hpp"

#include <stdexcept>

#include "engine/scene/node.hpp"

namespace engine::scene {

Node& Component::GetNode() {
    if (!_node) throw std::logic_error("component used after its node was freed");
    return *_node;
}

const Node& Component::GetNode() const {
    if (!_node) throw std::logic_error("component used after its node was freed");
    return *_node;
}

}  // namespace engine::scene
