#pragma once
// Paints with an SDL_Renderer: reference pixels are mapped through the screen fit,
// bitmaps come from the texture cache, text from the text texture cache. Opaque
// textures drawn at full alpha skip blending, the costliest step of the software
// renderer.
#include <SDL.h>

#include <vector>

#include "engine/render/painter.hpp"
#include "engine/render/screen_fit.hpp"
#include "engine/render/sdl/text_texture_cache.hpp"
#include "engine/render/sdl/texture_cache.hpp"
#include "engine/render/sdl/ttf_fonts.hpp"

namespace engine::render::sdl {

// The window size a copy is drawn at: within a hundredth of a pixel of the
// source's it is the source's. SDL cuts sizes down to whole pixels, and a picture
// one pixel short is a scaled copy, the slowest kind a software renderer makes.
float SnappedSize(float size, int source);

class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer* renderer, TtfFonts& fonts);

    // Starts a frame for a window of this fit; clears the clip stack.
    void Begin(const ScreenFit& fit);
    // Ends a frame: frees textures nobody needs any more.
    void End();

    void DrawSprite(const gfx::Sprite& sprite, const SpriteDraw& draw) override;
    void FillRect(gfx::Rect rect, gfx::Color color) override;
    void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                      const gfx::BitmapPtr& texture) override;
    void DrawText(const TextDraw& draw) override;
    void PushClip(gfx::Rect rect) override;
    void PopClip() override;

    const TextureCache& Textures() const { return _textures; }
    const TextTextureCache& Texts() const { return _texts; }

private:
    void ApplyClip();

    SDL_Renderer* _renderer;
    TtfFonts& _fonts;
    TextureCache _textures;
    TextTextureCache _texts;
    ScreenFit _fit{1, 1};
    std::vector<SDL_Rect> _clips;       // window pixels, each within the one below
    std::vector<SDL_Vertex> _vertices;  // reused between draws
};

}  // namespace engine::render::sdl
