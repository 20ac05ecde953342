#pragma once
// Places the active children of its node one after another (see StackLayout), at
// the sizes their LayoutElement prefers, every update or when asked. Children are
// anchored at the group's top-left corner so their positions do not depend on how
// they were anchored before. With `fitToContent` the group also sizes its own
// rectangle along the axis to hold them (a scroll view's content grows with it).
#include "engine/scene/component.hpp"
#include "engine/ui/stack_layout.hpp"

namespace engine::ui {

class LayoutGroup : public scene::Component {
public:
    Padding padding;
    float spacing = 0;
    Alignment childAlignment;
    bool fitToContent = false;

    // Places the children now.
    void Rebuild();
    void Update(float scaledDelta, float unscaledDelta) override;

protected:
    explicit LayoutGroup(LayoutAxis axis) : _axis(axis) {}

private:
    LayoutAxis _axis;
};

}  // namespace engine::ui
