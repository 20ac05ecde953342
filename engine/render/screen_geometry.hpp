#pragma once
// Where things land on the reference screen (pixels, origin top-left, y down):
// the corners of world sprites through a camera, the rectangle of a draw entry as
// hit tests and UI dumps see it, and a quad turned into a sprite blit.
#include <array>

#include "engine/gfx/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/painter.hpp"

namespace engine::ui {
class SpriteRenderer;
}

namespace engine::render {

// Lower-left, upper-left, upper-right, lower-right of the sprite as drawn.
using Quad = std::array<gfx::Vec2, 4>;

Quad WorldSpriteQuad(const ui::SpriteRenderer& renderer, const scene::Camera& camera);
// The blit that covers `quad`: its size, its turn about its centre and a mirror
// when its corners run the other way round.
SpriteDraw QuadToSpriteDraw(const Quad& quad, gfx::Color tint);
// The entry's rectangle: a UI node's screen rect, a world renderer's bounds.
gfx::Rect EntryScreenRect(const DrawEntry& entry);

}  // namespace engine::render
