/*
 * Turns a number into one shape. DigitLines gives the centre lines of a digit in a unit box, and
 * NumberShape scales them, sets the digits side by side around the centre and unites their
 * strokes.
 */
#include "engine/assets/number_shape.hpp"

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/stroke_lines.hpp"

namespace engine::assets {

namespace {

using gfx::Vec2;
using Line = StrokeLine;

constexpr float KGlyphWidth = 0.6f;  // of the height
constexpr float KAdvance = 0.78f;

// The strokes of one digit in a box KGlyphWidth wide and 1 tall, y down.
std::vector<Line> DigitLines(int digit) {
    // Arc angles are degrees, clockwise from the right as y points down. Joined parts have to
    // meet: in the three both arcs touch at (0.29, 0.49).
    switch (digit) {
        case 0: return {Arc({0.3f, 0.5f}, 0.26f, 0.45f, 0, 360)};
        case 1: return {{{0.1f, 0.22f}, {0.34f, 0.05f}, {0.34f, 0.95f}}};
        case 2: return {Join(Arc({0.3f, 0.3f}, 0.25f, 0.25f, 190, 380), {{0.04f, 0.95f}, {0.58f, 0.95f}})};
        case 3: return {Join(Arc({0.29f, 0.27f}, 0.23f, 0.22f, 200, 450), Arc({0.29f, 0.72f}, 0.27f, 0.23f, 270, 520))};
        case 4: return {{{0.46f, 0.95f}, {0.46f, 0.05f}, {0.03f, 0.68f}, {0.6f, 0.68f}}};
        case 5:
            return {Join({{0.55f, 0.05f}, {0.13f, 0.05f}, {0.09f, 0.46f}}, Arc({0.3f, 0.67f}, 0.26f, 0.28f, 235, 510))};
        case 6: return {Arc({0.31f, 0.68f}, 0.25f, 0.27f, 0, 360), Arc({0.52f, 0.68f}, 0.46f, 0.62f, 180, 250)};
        case 7: return {{{0.04f, 0.05f}, {0.58f, 0.05f}, {0.22f, 0.95f}}};
        case 8: return {Arc({0.3f, 0.27f}, 0.21f, 0.22f, 0, 360), Arc({0.3f, 0.72f}, 0.26f, 0.23f, 0, 360)};
        default: {
            auto lines = DigitLines(6);  // a nine is a six turned half around
            for (auto& line : lines)
                for (auto& p : line) p = {KGlyphWidth - p.x, 1 - p.y};
            return lines;
        }
    }
}

}  // namespace

Shape NumberShape(int value, Vec2 center, float height, float strokeWidth) {
    // A negative value is drawn as 0. The text has at least one digit, so `shape` is set by the
    // end.
    const std::string digits = std::to_string(value < 0 ? 0 : value);
    const float count = static_cast<float>(digits.size());
    // The last digit adds its width but no gap: "12" at height 10 is (0.78 + 0.6) * 10 = 13.8
    // wide.
    const float totalWidth = ((count - 1) * KAdvance + KGlyphWidth) * height;
    const Vec2 origin{center.x - totalWidth / 2, center.y - height / 2};
    std::optional<Shape> shape;
    for (size_t i = 0; i < digits.size(); ++i) {
        const Vec2 offset = origin + Vec2{static_cast<float>(i) * KAdvance * height, 0};
        for (Line line : DigitLines(digits[i] - '0')) {
            for (auto& p : line) p = offset + p * height;
            // The stroke width is not scaled with the height; callers choose the two together.
            Shape stroke = Shape::Stroke(std::move(line), strokeWidth);
            shape = shape ? shape->Union(stroke) : stroke;
        }
    }
    return *shape;
}

}  // namespace engine::assets
