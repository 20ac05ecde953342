#pragma once
// Handles to nodes and components. Views, pools and controllers keep std::weak_ptr
// to them and ask IsNullOrDestroyed before touching them.
#include <memory>
#include <type_traits>

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace engine::scene {

template <class T>
concept Destroyable = requires(const T& object) {
    { object.IsDestroyed() } -> std::convertible_to<bool>;
};

// A shared handle to a node or a component held by its node, typed as the object is
// (shared_from_this gives the base class).
template <class T>
    requires std::is_base_of_v<Node, T> || std::is_base_of_v<Component, T>
std::shared_ptr<T> SharedOf(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

// A weak handle to a node or a component held by its node.
template <class T>
    requires std::is_base_of_v<Node, T> || std::is_base_of_v<Component, T>
std::weak_ptr<T> MakeWeak(T& object) {
    return SharedOf(object);
}

template <Destroyable T>
bool IsNullOrDestroyed(const T* object) {
    return object == nullptr || object->IsDestroyed();
}

template <Destroyable T>
bool IsNullOrDestroyed(const std::shared_ptr<T>& object) {
    return IsNullOrDestroyed(object.get());
}

template <Destroyable T>
bool IsNullOrDestroyed(const std::weak_ptr<T>& handle) {
    return IsNullOrDestroyed(handle.lock().get());
}

}  // namespace engine::scene
