#pragma once
// What drawing the scene asks of a backend, in reference pixels (y down, origin at
// the top-left of the portrait screen). The scene drawer walks the tree and
// describes; a painter paints. Tests record the calls.
#include <span>
#include <string_view>

#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/gfx/sprite.hpp"

namespace engine::render {

struct Vertex {
    gfx::Vec2 position;     // reference pixels
    gfx::Color color;
    gfx::Vec2 uv;           // normalised over the whole bitmap, (0,0) top-left
};

struct SpriteDraw {
    gfx::Rect dest;               // before rotation
    float angleDegrees = 0;       // clockwise on screen
    gfx::Vec2 center;             // the turning point, relative to dest's corner
    bool flipX = false;
    bool flipY = false;
    gfx::Color tint = gfx::Color::White();
};

struct TextDraw {
    std::string_view text;
    std::string_view fontId;
    float fontSize = 0;
    bool bold = false;
    gfx::Rect dest;  // the piece's box as the text layout measured it
    gfx::Color color = gfx::Color::White();
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual void DrawSprite(const gfx::Sprite& sprite, const SpriteDraw& draw) = 0;
    virtual void FillRect(gfx::Rect rect, gfx::Color color) = 0;
    // Triangles; a null `texture` gives plain colours.
    virtual void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                              const gfx::BitmapPtr& texture) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;
    // Clips what follows to `rect` (within the clip already in force) until PopClip.
    virtual void PushClip(gfx::Rect rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace engine::render
