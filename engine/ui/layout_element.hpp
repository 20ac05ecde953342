#pragma once
// The size a child asks of the layout group above it. A negative preference keeps
// the child's current size on that axis; `ignoreLayout` leaves the child out.
#include "engine/scene/component.hpp"

namespace engine::ui {

class LayoutElement final : public scene::Component {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

}  // namespace engine::ui
