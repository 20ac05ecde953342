/*
 * Pairs a horizontal and a vertical alignment into one comparable value that defaults to the top
 * left.
 */
#pragma once

namespace engine::ui {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextAlignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    friend constexpr bool operator==(TextAlignment, TextAlignment) = default;
};

}  // namespace engine::ui
