/*
 * Paints a shape in layers from back to front: shadow, rim, body, gloss. Each fill may cover the
 * ones before it, so the order must stay.
 */
#include "engine/assets/glossy_shape.hpp"

#include "engine/assets/color_mix.hpp"

namespace engine::assets {

void DrawGlossyShape(Canvas& canvas, const Shape& shape, gfx::Color color, GlossyStyle style) {
    const float s = canvas.Scale();
    const gfx::Rect& b = shape.Bounds();
    if (style.shadowOffset > 0)
        canvas.Fill(shape.Grown(style.rim).Moved({0, style.shadowOffset}), Paint::Solid({0, 0, 0, 0.28f}),
                    style.shadowOffset * 1.6f * s);
    if (style.rim > 0) canvas.Fill(shape.Grown(style.rim), Paint::Solid(Darker(color, 0.45f)));
    canvas.Fill(shape, Paint::Linear({0, b.y}, Lighter(color, 0.35f), {0, b.y + b.height}, Darker(color, 0.18f)));
    if (style.highlight > 0) {
        const Shape gloss =
            Shape::Ellipse({b.x + b.width * 0.38f, b.y + b.height * 0.22f}, {b.width * 0.34f, b.height * 0.2f});
        // Shrinking by 0.6 of the rim keeps the gloss off the edge: a rim of 5 leaves 3 units.
        canvas.Fill(shape.Grown(-style.rim * 0.6f).Intersect(gloss), Paint::Solid({1, 1, 1, style.highlight}), 3 * s);
    }
}

}  // namespace engine::assets
