#pragma once
// A sprite: a rectangle of a bitmap with a pivot and a pixels-per-unit scale, the
// unit every renderer, image and icon shows. Sprites are values; copying one shares
// the bitmap.
#include <string>

#include "engine/gfx/bitmap.hpp"
#include "engine/gfx/math.hpp"

namespace engine::gfx {

struct Sprite {
    BitmapPtr bitmap;
    RectInt rect;                 // in bitmap pixels
    Vec2 pivot{0.5f, 0.5f};       // normalised, (0,0) bottom-left
    float pixelsPerUnit = 100.0f;
    std::string name;

    bool IsValid() const { return bitmap != nullptr && rect.width > 0 && rect.height > 0; }
    // The same picture spanning `worldWidth` world units across, whatever its pixel
    // size; an invalid sprite or a width of 0 or less is returned as it is.
    Sprite WithWorldWidth(float worldWidth) const {
        Sprite sized = *this;
        if (IsValid() && worldWidth > 0) sized.pixelsPerUnit = static_cast<float>(rect.width) / worldWidth;
        return sized;
    }
    static Sprite FromBitmap(BitmapPtr bitmap, std::string name, float pixelsPerUnit = 100.0f) {
        Sprite sprite;
        sprite.rect = {0, 0, bitmap->Width(), bitmap->Height()};
        sprite.bitmap = std::move(bitmap);
        sprite.name = std::move(name);
        sprite.pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }
};

}  // namespace engine::gfx
