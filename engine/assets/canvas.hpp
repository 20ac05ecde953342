#pragma once
// A drawing surface for the art kit. Shapes and paints are given in design units
// (an element is drawn on a 200-unit square, a full-screen picture on 1080 x 1920)
// and the canvas scales them to its pixels, so one drawing serves every size.
// Pixels are kept as premultiplied float colours while drawing, and each shape's
// distance gives its edge an anti-aliased (or, with a larger feather, soft) ramp.
//
// A canvas may hold only a band of the picture's rows: the same drawing on the
// bands of a picture gives, stacked, exactly the whole picture, so bands can be
// painted side by side.
#include <limits>
#include <vector>

#include "engine/assets/paint.hpp"
#include "engine/assets/shape.hpp"
#include "engine/gfx/bitmap.hpp"

namespace engine::assets {

// Rows [first, first + count) of a picture, as far as it reaches; all by default.
struct RowBand {
    int first = 0;
    int count = std::numeric_limits<int>::max();
};

class Canvas final {
public:
    // `scale` is pixels per design unit; only the rows of `band` are kept and painted.
    Canvas(int width, int height, float scale, RowBand band = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Scale() const { return _scale; }

    // Blends the paint over the shape; `feather` is the width of the edge ramp in
    // pixels (1 is plain anti-aliasing).
    void Fill(const Shape& shape, const Paint& paint, float feather = 1);
    // Blends the paint over every pixel.
    void FillAll(const Paint& paint);

    // The band's rows: the whole picture unless made for a band.
    gfx::Bitmap ToBitmap() const;

private:
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;  // premultiplied
    };
    void Blend(Pixel& pixel, gfx::Color color, float coverage) const;

    int _width;
    int _height;
    float _scale;
    int _top;   // the first row kept
    int _rows;  // how many are kept
    std::vector<Pixel> _pixels;
};

}  // namespace engine::assets
