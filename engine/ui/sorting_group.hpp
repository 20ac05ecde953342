#pragma once
// Draws its node's renderers and everything below it as one unit in one sorting
// slot: inside the group the renderers sort among themselves; against the rest of
// the scene the group's layer and order count. Element views use one so that an
// element's backdrop, picture and link line move in front of or behind another
// element together.
#include <string>

#include "engine/scene/component.hpp"

namespace engine::ui {

class SortingGroup final : public scene::Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine::ui
