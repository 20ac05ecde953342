/*
 * Replays a recorded frame with plain SDL calls, in two stages. The constructor does the costly
 * work once: it maps each recorded call to window pixels, uploads bitmaps, renders texts and
 * resolves nested clips into a flat list of steps. Draw then only walks that list, in recorded
 * order, and can be repeated at will. The steps borrow their textures from the two containers that
 * the destructor empties, and the textures belong to the renderer passed in, which must therefore
 * outlive this object.
 */
#include "bench/app/bare_replay.hpp"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/render/sdl/sdl_painter.hpp"
#include "engine/render/sdl/ttf_fonts.hpp"

namespace bench {

namespace {

using engine::gfx::Color;
using engine::gfx::Rect;

SDL_Color ToSdl(Color color) {
    return {engine::gfx::ChannelByte(color.r), engine::gfx::ChannelByte(color.g), engine::gfx::ChannelByte(color.b),
            engine::gfx::ChannelByte(color.a)};
}

SDL_FRect ToSdl(Rect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 5.2 spans 10.4 to
// 15.6 and becomes left 10, width 6.
SDL_Rect Outer(Rect rect) {
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    return {left, top, static_cast<int>(std::ceil(rect.x + rect.width)) - left,
            static_cast<int>(std::ceil(rect.y + rect.height)) - top};
}

}  // namespace

BareReplay::BareReplay(SDL_Renderer* renderer, const DrawRecording& recording, const engine::render::ScreenFit& fit)
    : _renderer(renderer) {
    // Needed only while the texts are rendered below; no step refers to a font.
    engine::render::sdl::TtfFonts fonts;
    // The clips in force, innermost last. The viewport lies at the bottom and is never popped, so
    // back() is always valid.
    std::vector<SDL_Rect> clips{Outer(fit.Viewport())};
    _steps.push_back(Clip{clips.back()});
    for (const DrawCall& call : recording.Calls()) {
        if (const auto* sprite = std::get_if<SpriteCall>(&call)) {
            const auto& draw = sprite->draw;
            const auto& rect = sprite->sprite.rect;
            // Blending is paid for only where something can show through: a bitmap with
            // transparency or a translucent tint.
            const bool blend = !sprite->sprite.bitmap->IsOpaque() || draw.tint.a < 1;
            const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_FRect dest = ToSdl(fit.ReferenceToWindow(draw.dest));
            // The size is snapped against the source size, as DrawRecording's count of scaled
            // copies does; the position stays as mapped.
            dest.w = engine::render::sdl::SnappedSize(dest.w, rect.width);
            dest.h = engine::render::sdl::SnappedSize(dest.h, rect.height);
            _steps.push_back(Copy{Texture(sprite->sprite.bitmap), {rect.x, rect.y, rect.width, rect.height}, dest,
                                  draw.angleDegrees,
                                  {draw.center.x * fit.Scale(), draw.center.y * fit.Scale()},
                                  static_cast<SDL_RendererFlip>(flip), ToSdl(draw.tint),
                                  blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE});
        } else if (const auto* fill = std::get_if<FillCall>(&call)) {
            _steps.push_back(Fill{ToSdl(fit.ReferenceToWindow(fill->rect)), ToSdl(fill->color)});
        } else if (const auto* geometry = std::get_if<GeometryCall>(&call)) {
            // Without a texture the triangles show their vertex colours alone. Vertices and
            // indices are copied, so the recording is not needed after construction.
            Geometry step{geometry->texture ? Texture(geometry->texture) : nullptr, {}, geometry->indices};
            for (const auto& vertex : geometry->vertices) {
                const auto at = fit.ReferenceToWindow(vertex.position);
                step.vertices.push_back({{at.x, at.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
            }
            _steps.push_back(std::move(step));
        } else if (const auto* text = std::get_if<TextCall>(&call)) {
            // Glyphs are rendered at their final window size instead of being stretched: size 24
            // at scale 0.5 is rendered at 12.
            const int size = static_cast<int>(std::lround(text->fontSize * fit.Scale()));
            // Rendered in white, so that the colour modulation in Draw can turn it into the text's
            // own colour.
            SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts.For(text->text, size, text->bold), text->text.c_str(),
                                                          SDL_Color{255, 255, 255, 255});
            if (!surface) continue;
            SDL_Texture* texture = _texts.emplace_back(SDL_CreateTextureFromSurface(_renderer, surface));
            const auto origin = fit.ReferenceToWindow(engine::gfx::Vec2{text->dest.x, text->dest.y});
            // Only the corner comes from the recorded rectangle; width and height are the
            // surface's own, which keeps the copy unscaled.
            _steps.push_back(Copy{texture, {0, 0, surface->w, surface->h},
                                  {origin.x, origin.y, static_cast<float>(surface->w), static_cast<float>(surface->h)},
                                  0, {}, SDL_FLIP_NONE, ToSdl(text->color), SDL_BLENDMODE_BLEND});
            SDL_FreeSurface(surface);
        } else if (const auto& clip = std::get<ClipCall>(call); clip.push) {
            SDL_Rect inner{};
            const SDL_Rect outer = Outer(fit.ReferenceToWindow(*clip.push));
            // A nested clip can only narrow its parent: 80,80 sized 50x50 within 0,0 sized 100x100
            // leaves 20x20. Without any overlap an empty rectangle is pushed, so that the matching
            // pop still finds its entry.
            if (!SDL_IntersectRect(&outer, &clips.back(), &inner)) inner = {outer.x, outer.y, 0, 0};
            clips.push_back(inner);
            _steps.push_back(Clip{inner});
        } else {
            // SDL keeps a single clip rectangle, not a stack, so a pop becomes a step that sets
            // the enclosing one again.
            if (clips.size() > 1) clips.pop_back();
            _steps.push_back(Clip{clips.back()});
        }
    }
}

BareReplay::~BareReplay() {
    for (auto& [id, texture] : _textures) SDL_DestroyTexture(texture);
    for (SDL_Texture* texture : _texts) SDL_DestroyTexture(texture);
}

SDL_Texture* BareReplay::Texture(const engine::gfx::BitmapPtr& bitmap) {
    // A first request inserts a null entry, filled through this reference; later sprites with the
    // same bitmap id share the upload.
    auto& texture = _textures[bitmap->Id()];
    if (!texture) {
        texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap->Width(),
                                    bitmap->Height());
        // The pitch is in bytes, four per ARGB pixel with rows packed tightly: 100 pixels make
        // 400.
        SDL_UpdateTexture(texture, nullptr, bitmap->Pixels().data(), bitmap->Width() * 4);
    }
    return texture;
}

void BareReplay::Draw() const {
    // Drops the clip the previous replay left behind. The first step sets the viewport's, so the
    // area around it stays black.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    for (const Step& step : _steps) {
        if (const auto* copy = std::get_if<Copy>(&step)) {
            // Tint and blend mode are state of the texture, which several steps may share, so they
            // are set before every copy.
            SDL_SetTextureColorMod(copy->texture, copy->tint.r, copy->tint.g, copy->tint.b);
            SDL_SetTextureAlphaMod(copy->texture, copy->tint.a);
            SDL_SetTextureBlendMode(copy->texture, copy->blend);
            if (copy->angle == 0 && copy->flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(_renderer, copy->texture, &copy->source, &copy->dest);
            else
                SDL_RenderCopyExF(_renderer, copy->texture, &copy->source, &copy->dest, copy->angle, &copy->center,
                                  copy->flip);
        } else if (const auto* fill = std::get_if<Fill>(&step)) {
            SDL_SetRenderDrawBlendMode(_renderer, fill->color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, fill->color.r, fill->color.g, fill->color.b, fill->color.a);
            SDL_RenderFillRectF(_renderer, &fill->rect);
        } else if (const auto* geometry = std::get_if<Geometry>(&step)) {
            if (geometry->texture) {
                // An earlier copy may have left its tint on this texture; here the colour comes
                // from the vertices alone.
                SDL_SetTextureColorMod(geometry->texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(geometry->texture, 255);
                SDL_SetTextureBlendMode(geometry->texture, SDL_BLENDMODE_BLEND);
            }
            // With null indices SDL takes the vertices in order, three to a triangle.
            SDL_RenderGeometry(_renderer, geometry->texture, geometry->vertices.data(),
                               static_cast<int>(geometry->vertices.size()),
                               geometry->indices.empty() ? nullptr : geometry->indices.data(),
                               static_cast<int>(geometry->indices.size()));
        } else {
            SDL_RenderSetClipRect(_renderer, &std::get<Clip>(step).rect);
        }
    }
    // SDL may queue draw commands; the flush makes it carry them out within this call. Presenting
    // is left to the caller.
    SDL_RenderFlush(_renderer);
}

}  // namespace bench
