#pragma once
// PNG files of bitmaps, for screenshots and wallpapers.
#include <filesystem>

#include "engine/gfx/bitmap.hpp"

namespace engine::render {

// Writes `bitmap` as a PNG; false (and an error in the log) when it cannot.
bool SavePng(const gfx::Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace engine::render
