/*
 * Turns a word into a single Shape: letters are polylines in a box one unit tall, which WordShape
 * scales by the height, sets side by side and strokes. Widths and gaps are fractions of the height
 * and are summed first, because centring needs the total before the first letter is placed.
 */
#include "engine/assets/word_shape.hpp"

#include <optional>
#include <vector>

#include "engine/assets/stroke_lines.hpp"

namespace engine::assets {

namespace {

using gfx::Vec2;

struct Glyph {
    float width = 0.7f;  // of the height
    std::vector<StrokeLine> lines;
};

constexpr float KGap = 0.2f;  // between letters, of the height

// The strokes of one letter in a box `width` wide and 1 tall, y down.
Glyph LetterGlyph(char letter) {
    switch (letter) {
        case 'A': return {0.72f, {{{0, 1}, {0.36f, 0}, {0.72f, 1}}, {{0.14f, 0.64f}, {0.58f, 0.64f}}}};
        // With y down, angles grow clockwise, so -45 to -315 runs from the upper right over the
        // top and left to the lower right and leaves the right side open.
        case 'C': return {0.68f, {Arc({0.38f, 0.5f}, 0.36f, 0.5f, -45, -315)}};
        case 'E': return {0.56f, {{{0.56f, 0}, {0, 0}, {0, 1}, {0.56f, 1}}, {{0, 0.5f}, {0.46f, 0.5f}}}};
        case 'G':
            return {0.7f, {Join(Arc({0.38f, 0.5f}, 0.36f, 0.5f, -45, -330), {{0.72f, 0.52f}, {0.4f, 0.52f}})}};
        case 'I': return {0.12f, {{{0.06f, 0}, {0.06f, 1}}}};
        case 'M': return {0.86f, {{{0, 1}, {0, 0}, {0.43f, 0.62f}, {0.86f, 0}, {0.86f, 1}}}};
        case 'N': return {0.7f, {{{0, 1}, {0, 0}, {0.7f, 1}, {0.7f, 0}}}};
        case 'O': return {0.76f, {Arc({0.38f, 0.5f}, 0.38f, 0.5f, 0, 360)}};
        case 'P':
            return {0.62f, {Join(Join({{0, 1}, {0, 0}, {0.34f, 0}}, Arc({0.34f, 0.27f}, 0.28f, 0.27f, -90, 90)),
                                 {{0, 0.54f}})}};
        case 'R':
            return {0.66f, {Join(Join({{0, 1}, {0, 0}, {0.36f, 0}}, Arc({0.36f, 0.27f}, 0.28f, 0.27f, -90, 90)),
                                 {{0, 0.54f}}),
                            {{0.3f, 0.54f}, {0.66f, 1}}}};
        case 'S':
            // The upper arc ends and the lower one begins at 0.31, 0.5, so the joined line has no
            // jump.
            return {0.62f, {Join(Arc({0.31f, 0.25f}, 0.29f, 0.25f, -20, -270),
                                 Arc({0.31f, 0.75f}, 0.31f, 0.25f, -90, 160))}};
        case 'T': return {0.7f, {{{0, 0}, {0.7f, 0}}, {{0.35f, 0}, {0.35f, 1}}}};
        case 'U': return {0.7f, {Join(Join({{0, 0}}, Arc({0.35f, 0.65f}, 0.35f, 0.35f, 180, 0)), {{0.7f, 0}})}};
        case 'W': return {0.96f, {{{0, 0}, {0.22f, 1}, {0.48f, 0.3f}, {0.74f, 1}, {0.96f, 0}}}};
        // The dot is a line just 0.01 long; the stroke's thickness makes it visible.
        case '!': return {0.12f, {{{0.06f, 0}, {0.06f, 0.66f}}, {{0.06f, 0.96f}, {0.06f, 0.97f}}}};
        default: return {0.5f, {}};
    }
}

}  // namespace

Shape WordShape(std::string_view word, Vec2 center, float height, float strokeWidth) {
    std::vector<Glyph> glyphs;
    float totalWidth = 0;
    for (char letter : word) {
        glyphs.push_back(LetterGlyph(letter));
        totalWidth += glyphs.back().width + KGap;
    }
    // Every letter added a gap, so the last one comes off: NICE! measures 2.98 heights, 226.48
    // units at height 76.
    totalWidth = (totalWidth - KGap) * height;
    float x = center.x - totalWidth / 2;
    const float top = center.y - height / 2;
    std::optional<Shape> shape;
    for (const Glyph& glyph : glyphs) {
        for (StrokeLine line : glyph.lines) {
            for (auto& p : line) p = Vec2{x, top} + p * height;
            Shape stroke = Shape::Stroke(std::move(line), strokeWidth);
            shape = shape ? shape->Union(stroke) : stroke;
        }
        // Letters without strokes advance too, which leaves their gap.
        x += (glyph.width + KGap) * height;
    }
    // An empty word, or one with no known letter, has no strokes, so a circle of radius 0 stands
    // in.
    return shape ? *shape : Shape::Circle(center, 0);
}

}  // namespace engine::assets
