#pragma once
// Children top to bottom.
#include "engine/ui/layout_group.hpp"

namespace engine::ui {

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(LayoutAxis::Vertical) {}
};

}  // namespace engine::ui
