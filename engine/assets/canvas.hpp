#pragma once
// A drawing surface for the art kit. Shapes and paints are given in design units
// (an element is drawn on a 200-unit square, a full-screen picture on 1080 x 1920)
// and the canvas scales them to its pixels, so one drawing serves every size.
// Pixels are kept as premultiplied float colours while drawing, and each shape's
// distance gives its edge an anti-aliased (or, with a larger feather, soft) ramp.
#include <vector>

#include "engine/assets/paint.hpp"
#include "engine/assets/shape.hpp"
#include "engine/gfx/bitmap.hpp"

namespace engine::assets {

class Canvas final {
public:
    // `scale` is pixels per design unit.
    Canvas(int width, int height, float scale);

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Scale() const { return _scale; }

    // Blends the paint over the shape; `feather` is the width of the edge ramp in
    // pixels (1 is plain anti-aliasing).
    void Fill(const Shape& shape, const Paint& paint, float feather = 1);
    // Blends the paint over every pixel.
    void FillAll(const Paint& paint);

    gfx::Bitmap ToBitmap() const;

private:
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;  // premultiplied
    };
    void Blend(Pixel& pixel, gfx::Color color, float coverage) const;

    int _width;
    int _height;
    float _scale;
    std::vector<Pixel> _pixels;
};

}  // namespace engine::assets
