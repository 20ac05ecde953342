/*
 * Paints shapes by measuring, at the centre of each pixel near them, the distance to the edge and
 * turning it into coverage. Fill and FillAll blend into premultiplied floats, and ToBitmap divides
 * the alpha out again at the end. Positions are those of the whole picture; `_top` is subtracted
 * only to find a row in memory, which is why bands match when stacked.
 */
#include "engine/assets/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace engine::assets {

// `_rows` needs `_top`, and `_pixels` needs `_rows`. For 300 rows, band {256, 128} keeps rows 256
// to 299, so 44.
Canvas::Canvas(int width, int height, float scale, RowBand band)
    : _width(width),
      _height(height),
      _scale(scale),
      _top(std::clamp(band.first, 0, height)),
      _rows(std::clamp(band.count, 0, height - _top)),
      _pixels(static_cast<size_t>(width) * _rows) {}

void Canvas::Blend(Pixel& pixel, gfx::Color color, float coverage) const {
    const float a = color.a * coverage;
    const float keep = 1 - a;
    pixel.r = color.r * a + pixel.r * keep;
    pixel.g = color.g * a + pixel.g * keep;
    pixel.b = color.b * a + pixel.b * keep;
    pixel.a = a + pixel.a * keep;
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float feather) {
    // Keeps the division by `feather` below from meeting zero.
    feather = std::max(feather, 0.01f);
    const gfx::Rect& bounds = shape.Bounds();
    // The ramp reaches half a feather outside the edge; a smaller margin would cut soft edges off.
    const float margin = feather / 2 + 1;
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x * _scale - margin)));
    const int y0 = std::max(_top, static_cast<int>(std::floor(bounds.y * _scale - margin)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil((bounds.x + bounds.width) * _scale + margin)));
    const int y1 = std::min(_top + _rows, static_cast<int>(std::ceil((bounds.y + bounds.height) * _scale + margin)));
    const float unit = 1 / _scale;
    const gfx::Color solid = paint.At({});
    for (int y = y0; y < y1; ++y) {
        Pixel* row = _pixels.data() + static_cast<size_t>(y - _top) * _width;
        const float py = (static_cast<float>(y) + 0.5f) * unit;
        for (int x = x0; x < x1; ++x) {
            const gfx::Vec2 p{(static_cast<float>(x) + 0.5f) * unit, py};
            const float distance = shape.Distance(p) * _scale;  // in pixels
            // Half covered on the edge itself, full half a feather inside, none half a feather
            // outside. At feather 1, a distance of 0.25 gives 0.25, which the smoothing below
            // lowers to about 0.16.
            float coverage = std::clamp(0.5f - distance / feather, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            coverage = coverage * coverage * (3 - 2 * coverage);
            Blend(row[x], paint.IsSolid() ? solid : paint.At(p), coverage);
        }
    }
}

void Canvas::FillAll(const Paint& paint) {
    const float unit = 1 / _scale;
    for (int y = _top; y < _top + _rows; ++y) {
        Pixel* row = _pixels.data() + static_cast<size_t>(y - _top) * _width;
        const float py = (static_cast<float>(y) + 0.5f) * unit;
        for (int x = 0; x < _width; ++x) Blend(row[x], paint.At({(static_cast<float>(x) + 0.5f) * unit, py}), 1);
    }
}

gfx::Bitmap Canvas::ToBitmap() const {
    gfx::Bitmap bitmap(_width, _rows);
    auto& out = bitmap.Pixels();
    for (size_t i = 0; i < _pixels.size(); ++i) {
        const Pixel& p = _pixels[i];
        // Avoids dividing by zero alpha; such pixels stay as the new bitmap has them.
        if (p.a <= 0) continue;
        const float inverse = 1 / p.a;
        out[i] = gfx::Color{p.r * inverse, p.g * inverse, p.b * inverse, p.a}.ToArgb();
    }
    return bitmap;
}

}  // namespace engine::assets
