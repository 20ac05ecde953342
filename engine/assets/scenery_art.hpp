#pragma once
// The full-screen pictures, drawn on a 1080-unit-wide design (portrait 1080 x 1920
// by default; any size scales the same drawing, which keeps tests small). Every
// picture is seeded by its own id, so it is the same on every run and machine.
//
// Backgrounds sit behind the board and menus: calm gradients with a few soft
// themed silhouettes near the edges. Wallpapers are for the player's phone:
// layered gradients, bokeh lights, silhouettes in two depths and a vignette.
#include "engine/assets/canvas.hpp"
#include "engine/gfx/bitmap.hpp"

namespace engine::assets {

struct PictureSize {
    int width = 1080;
    int height = 1920;
};

// Chapter 1..3 with levelIndex 0..6 is a level's background, levelIndex -1 the
// chapter's own; chapter 0 is the welcome background. Each painter paints the rows
// of `band` alone when given one.
gfx::Bitmap PaintBackground(int chapter, int levelIndex, PictureSize size, RowBand band = {});
gfx::Bitmap PaintMapBackground(PictureSize size, RowBand band = {});
// Chapter 1..3 with levelIndex 0..6 is a level's wallpaper, levelIndex -1 the
// chapter's live wallpaper; chapter 0 (levelIndex -1) is the welcome wallpaper.
gfx::Bitmap PaintWallpaper(int chapter, int levelIndex, PictureSize size, RowBand band = {});
// Chapter 0..3's drifting lights on a clear ground, for the live wallpaper to scroll
// over the wallpaper: the picture tiles seamlessly both ways.
gfx::Bitmap PaintDriftLayer(int chapter, PictureSize size, RowBand band = {});

}  // namespace engine::assets
