/*
 * Stands in for a painter and stores each call, in order, instead of drawing it. The order
 * matters, because clips apply to the calls between their push and pop. The counting methods then
 * walk the stored calls and can be asked at any time without changing them.
 */
#include "bench/app/draw_recording.hpp"

#include <cmath>

#include "engine/render/sdl/sdl_painter.hpp"

namespace bench {

namespace {

// As SDL sees it: the painter's snapped size, cut down to whole pixels.
bool Scaled(const SpriteCall& call) {
    using engine::render::sdl::SnappedSize;
    // The cast drops fractions, so a snapped width of 64.7 for a 64-pixel picture counts as
    // unscaled. One differing side is enough to count as scaled.
    const auto& rect = call.sprite.rect;
    return static_cast<int>(SnappedSize(call.draw.dest.width, rect.width)) != rect.width ||
           static_cast<int>(SnappedSize(call.draw.dest.height, rect.height)) != rect.height;
}

}  // namespace

void DrawRecording::DrawSprite(const engine::gfx::Sprite& sprite, const engine::render::SpriteDraw& draw) {
    _calls.push_back(SpriteCall{sprite, draw});
}

void DrawRecording::FillRect(engine::gfx::Rect rect, engine::gfx::Color color) {
    _calls.push_back(FillCall{rect, color});
}

// Spans only borrow the caller's arrays, so their contents are copied to last beyond the call.
void DrawRecording::DrawGeometry(std::span<const engine::render::Vertex> vertices, std::span<const int> indices,
                                 const engine::gfx::BitmapPtr& texture) {
    _calls.push_back(GeometryCall{{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, texture});
}

void DrawRecording::DrawText(const engine::render::TextDraw& draw) {
    _calls.push_back(TextCall{std::string(draw.text), std::string(draw.fontId), draw.fontSize, draw.bold, draw.dest,
                              draw.color});
}

void DrawRecording::PushClip(engine::gfx::Rect rect) { _calls.push_back(ClipCall{rect}); }

// An empty ClipCall marks the pop; nothing here checks that it matches a push.
void DrawRecording::PopClip() { _calls.push_back(ClipCall{}); }

// Texts count too, since a replay copies each from a texture of its own; fills and geometry do
// not.
int DrawRecording::Copies() const {
    return static_cast<int>(std::ranges::count_if(_calls, [](const DrawCall& call) {
        return std::holds_alternative<SpriteCall>(call) || std::holds_alternative<TextCall>(call);
    }));
}

int DrawRecording::ScaledCopies() const {
    return static_cast<int>(std::ranges::count_if(_calls, [](const DrawCall& call) {
        const auto* sprite = std::get_if<SpriteCall>(&call);
        return sprite && Scaled(*sprite);
    }));
}

// Sums full destination areas, with nothing taken off for clipping or overlap: two copies of
// 1000x500 give 1.0.
double DrawRecording::CopiedMegapixels() const {
    double pixels = 0;
    for (const DrawCall& call : _calls) {
        if (const auto* sprite = std::get_if<SpriteCall>(&call))
            pixels += static_cast<double>(sprite->draw.dest.width) * sprite->draw.dest.height;
        else if (const auto* text = std::get_if<TextCall>(&call))
            pixels += static_cast<double>(text->dest.width) * text->dest.height;
    }
    return pixels / 1e6;
}

}  // namespace bench
