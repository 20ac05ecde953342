#pragma once
#include <memory>
#include <stdexcept>

#include "engine/scene/node.hpp"
#include "engine/scene/weak_handle.hpp"

namespace views {

// The view component on the root of a view, made from a template or built in code.
// Throws std::logic_error when the root carries no TView.
template <class TView>
std::shared_ptr<TView> ViewOf(const engine::scene::Node& node) {
    auto* view = node.GetComponent<TView>();
    if (!view) throw std::logic_error("Template " + node.Name() + " has no view of the bound type");
    return engine::scene::SharedOf(*view);
}

}  // namespace views
