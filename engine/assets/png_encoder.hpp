#pragma once
// PNG encoding through SDL2_image, without any video set-up. Pictures are written
// as RGB: alpha is dropped, which suits the opaque wallpapers and screenshots this
// is for.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/gfx/bitmap.hpp"
#include "engine/gfx/sprite.hpp"

namespace engine::assets {

// The PNG bytes of the sprite's own rectangle; throws std::invalid_argument when the
// sprite has no bitmap, its bitmap is still pending or its rectangle is empty or
// leaves the bitmap.
std::vector<uint8_t> EncodePng(const gfx::Sprite& sprite);

// Writes the whole bitmap as a PNG file; false (with a logged error) when it cannot.
bool WritePng(const gfx::Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace engine::assets
