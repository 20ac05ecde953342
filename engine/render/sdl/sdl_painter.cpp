/*
 * Draws the Painter calls of one frame with SDL, mapping reference pixels to window pixels through
 * the ScreenFit given to Begin. Begin has to come before the draws, since it sets that fit and
 * resets the clip stack, and End follows them to let both texture caches clean up. Textures are
 * shared between draws and remember their colour, alpha and blend mode, so each draw sets what it
 * depends on.
 */
#include "engine/render/sdl/sdl_painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render::sdl {

namespace {

constexpr auto Byte = gfx::ChannelByte;

SDL_FRect ToSdl(gfx::Rect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The smallest whole-pixel rectangle that covers the given one. The far edges are rounded by
// themselves, not the size: x 10.9 with width 20.2 runs from 10 to 32, which is 22 wide, where
// rounding the width up would stop at 31. A negative size becomes 0.
SDL_Rect Outer(gfx::Rect rect) {
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    const int right = static_cast<int>(std::ceil(rect.x + rect.width));
    const int bottom = static_cast<int>(std::ceil(rect.y + rect.height));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void Tint(SDL_Texture* texture, gfx::Color tint) {
    SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(texture, Byte(tint.a));
}

}  // namespace

// For a 64 pixel source, 63.995 becomes 64, while 63.5 stays as it is and is drawn scaled.
float SnappedSize(float size, int source) {
    return std::abs(size - static_cast<float>(source)) < 0.01f ? static_cast<float>(source) : size;
}

// The renderer and the fonts are kept, not copied, so both must outlive the painter.
SdlPainter::SdlPainter(SDL_Renderer* renderer, TtfFonts& fonts)
    : _renderer(renderer), _fonts(fonts), _textures(renderer), _texts(renderer) {}

void SdlPainter::Begin(const ScreenFit& fit) {
    _fit = fit;
    _clips.clear();
    // Has to follow the new fit, because with an empty stack the clip is taken from its viewport.
    ApplyClip();
}

void SdlPainter::End() {
    _textures.Sweep();
    _texts.EndFrame();
}

void SdlPainter::DrawSprite(const gfx::Sprite& sprite, const SpriteDraw& draw) {
    if (!sprite.IsValid() || draw.tint.a <= 0) return;
    const CachedTexture cached = _textures.Get(sprite.bitmap);
    if (!cached.texture) return;
    Tint(cached.texture, draw.tint);
    // An opaque bitmap still needs blending once its tint is translucent. The mode stays with the
    // cached texture, so it is set for every draw in both directions.
    const bool blend = !cached.opaque || draw.tint.a < 1;
    SDL_SetTextureBlendMode(cached.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);

    const SDL_Rect source{sprite.rect.x, sprite.rect.y, sprite.rect.width, sprite.rect.height};
    SDL_FRect dest = ToSdl(_fit.ReferenceToWindow(draw.dest));
    dest.w = SnappedSize(dest.w, source.w);
    dest.h = SnappedSize(dest.h, source.h);
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    if (draw.angleDegrees == 0 && flip == 0) {
        SDL_RenderCopyF(_renderer, cached.texture, &source, &dest);
        return;
    }
    // SDL takes the pivot relative to the destination's top-left corner, so it is only scaled and
    // not moved by the viewport: (50, 20) at scale 2 becomes (100, 40).
    const SDL_FPoint center{draw.center.x * _fit.Scale(), draw.center.y * _fit.Scale()};
    SDL_RenderCopyExF(_renderer, cached.texture, &source, &dest, draw.angleDegrees, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::FillRect(gfx::Rect rect, gfx::Color color) {
    if (color.a <= 0) return;
    SDL_SetRenderDrawBlendMode(_renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_FRect dest = ToSdl(_fit.ReferenceToWindow(rect));
    SDL_RenderFillRectF(_renderer, &dest);
}

void SdlPainter::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                              const gfx::BitmapPtr& texture) {
    if (vertices.empty()) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = _textures.Get(texture).texture;
        // When the texture cannot be had the shape is left out, as going on would paint it in
        // plain vertex colours.
        if (!sdlTexture) return;
        // Colour comes from the vertices here, so a tint left by an earlier DrawSprite of the same
        // bitmap must be reset.
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    } else {
        // Plain colours blend by the renderer's draw mode, which an opaque FillRect may have left off.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    _vertices.clear();
    for (const Vertex& vertex : vertices) {
        const gfx::Vec2 at = _fit.ReferenceToWindow(vertex.position);
        _vertices.push_back({{at.x, at.y},
                             {Byte(vertex.color.r), Byte(vertex.color.g), Byte(vertex.color.b), Byte(vertex.color.a)},
                             {vertex.uv.x, vertex.uv.y}});
    }
    // Without indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(_renderer, sdlTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlPainter::DrawText(const TextDraw& draw) {
    if (draw.text.empty() || draw.color.a <= 0) return;
    // Rendered at window scale so text stays crisp in any window.
    const int pixelSize = static_cast<int>(std::lround(draw.fontSize * _fit.Scale()));
    // The font is picked by the scaled size, so size 18 at scale 1.5 asks for 27 pixels.
    SDL_Texture* texture = _texts.Get(_fonts.For(draw.text, pixelSize, draw.bold), draw.text);
    if (!texture) return;
    Tint(texture, draw.color);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // The measured box in reference pixels; the texture keeps its own size so the
    // glyphs are not stretched by rounding of the font size.
    const gfx::Vec2 origin = _fit.ReferenceToWindow(gfx::Vec2{draw.dest.x, draw.dest.y});
    const SDL_FRect dest{origin.x, origin.y, static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyF(_renderer, texture, nullptr, &dest);
}

void SdlPainter::PushClip(gfx::Rect rect) {
    SDL_Rect clip = Outer(_fit.ReferenceToWindow(rect));
    if (!_clips.empty()) {
        SDL_Rect inner{};
        // Clips that do not meet are stored with zero size and not dropped, so the matching
        // PopClip still removes the right one.
        if (!SDL_IntersectRect(&clip, &_clips.back(), &inner)) inner = {clip.x, clip.y, 0, 0};
        clip = inner;
    }
    _clips.push_back(clip);
    ApplyClip();
}

void SdlPainter::PopClip() {
    // Popping an empty stack does nothing but set the whole-screen clip again.
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void SdlPainter::ApplyClip() {
    if (_clips.empty()) {
        // Outside the reference screen lie the letterbox bars: nothing is drawn there.
        const SDL_Rect screen = Outer(_fit.Viewport());
        SDL_RenderSetClipRect(_renderer, &screen);
        return;
    }
    // The top entry is enough, since PushClip has already cut it to the ones below: 50 to 150
    // inside 0 to 100 was stored as 50 to 100.
    SDL_RenderSetClipRect(_renderer, &_clips.back());
}

}  // namespace engine::render::sdl
