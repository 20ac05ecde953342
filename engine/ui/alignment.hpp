#pragma once
// Where content sits in a box: text in its rectangle, children in a layout group.

namespace engine::ui {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    friend constexpr bool operator==(Alignment, Alignment) = default;
};

// The offset that places `size` in `space` by alignment: 0 at the start, half the
// free room in the middle, all of it at the end.
constexpr float AlignOffset(float space, float size, bool start, bool middle) {
    if (start) return 0;
    return middle ? (space - size) / 2 : space - size;
}
constexpr float AlignOffset(float space, float size, HorizontalAlignment alignment) {
    return AlignOffset(space, size, alignment == HorizontalAlignment::Left, alignment == HorizontalAlignment::Center);
}
constexpr float AlignOffset(float space, float size, VerticalAlignment alignment) {
    return AlignOffset(space, size, alignment == VerticalAlignment::Top, alignment == VerticalAlignment::Middle);
}

}  // namespace engine::ui
