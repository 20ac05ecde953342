#pragma once
// Small lookups shared by views built in code: a component as a weak handle and a
// component on a named child (the view on a root is ViewOf).
#include <memory>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/views/view_of.hpp"

namespace views {

template <class T>
std::weak_ptr<T> WeakOf(T& component) {
    return engine::scene::MakeWeak(component);
}

// An empty handle for no component.
template <class T>
std::weak_ptr<T> WeakOf(T* component) {
    return component ? WeakOf(*component) : std::weak_ptr<T>{};
}

// The T on the descendant at `path`, or null.
template <class T>
T* PartOf(const engine::scene::Node& node, std::string_view path) {
    auto* part = node.Find(path);
    return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace views
