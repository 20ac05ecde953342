#pragma once
// Children left to right.
#include "engine/ui/layout_group.hpp"

namespace engine::ui {

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(LayoutAxis::Horizontal) {}
};

}  // namespace engine::ui
