/*
 * Uploads the benchmark pictures and pre-rendered text lines as SDL textures, then blits them back
 * to front in Draw(). The constructor does the slow work once, so a timed frame is only copies and
 * one fill. The renderer and the art are borrowed and must outlive this object.
 */
#include "bench/engine/render/bare_sdl_frame.hpp"

#include <stdexcept>
#include <string>

namespace bench {

namespace {

SDL_FRect ToSdl(engine::gfx::Rect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

BareSdlFrame::BareSdlFrame(SDL_Renderer* renderer, const FrameArt& art) : _renderer(renderer), _art(art) {
    // The background is opaque and covers everything, so it is copied without blending; the others
    // have alpha.
    _background = Upload(*art.background, false);
    _panel = Upload(*art.panel, true);
    for (const auto& element : art.elements) _elements.push_back(Upload(*element, true));

    TTF_Init();
    // Appends to _texts in call order, HUD lines first and popup lines after. Draw() counts
    // through them in that same order.
    auto renderText = [&](const TextLine& line) {
        TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                      static_cast<int>(line.fontSize));
        if (!font) throw std::runtime_error(std::string("no font: ") + TTF_GetError());
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
        _texts.push_back(SDL_CreateTextureFromSurface(_renderer, surface));
        SDL_FreeSurface(surface);
        TTF_CloseFont(font);
    };
    for (const auto& line : art.hud) renderText(line);
    for (const auto& line : art.popupTexts) renderText(line);
}

// Must run before the renderer is destroyed, since the textures belong to it.
BareSdlFrame::~BareSdlFrame() {
    SDL_DestroyTexture(_background);
    SDL_DestroyTexture(_panel);
    for (SDL_Texture* texture : _elements) SDL_DestroyTexture(texture);
    for (SDL_Texture* texture : _texts) SDL_DestroyTexture(texture);
    TTF_Quit();
}

SDL_Texture* BareSdlFrame::Upload(const engine::gfx::Bitmap& bitmap, bool blend) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.Width(), bitmap.Height());
    // The pitch is in bytes at four per pixel, so a 1080-pixel row gives 4320.
    SDL_UpdateTexture(texture, nullptr, bitmap.Pixels().data(), bitmap.Width() * 4);
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return texture;
}

void BareSdlFrame::Draw() {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // Null rectangles stretch the whole texture over the whole target.
    SDL_RenderCopyF(_renderer, _background, nullptr, nullptr);
    for (int cell = 0; cell < FrameArt::KBoardSide * FrameArt::KBoardSide; ++cell) {
        const SDL_FRect dest = ToSdl(_art.CellRect(cell));
        // The pictures repeat across the board: with five of them, cell 7 uses number 2.
        SDL_RenderCopyF(_renderer, _elements[static_cast<size_t>(cell) % _elements.size()], nullptr, &dest);
    }
    auto drawText = [&](SDL_Texture* texture, const TextLine& line) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        // Only the top-left of the line's rectangle is used; the size is the texture's own, so the
        // text is not stretched.
        const SDL_FRect dest{line.rect.x, line.rect.y, static_cast<float>(width), static_cast<float>(height)};
        SDL_RenderCopyF(_renderer, texture, nullptr, &dest);
    };
    size_t text = 0;
    for (const auto& line : _art.hud) drawText(_texts[text++], line);

    // Fills use the renderer's own blend mode, not a texture's, and without this the dimmer would
    // cover the board in solid black. An alpha of 0.6 becomes 153.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, static_cast<Uint8>(_art.dimmer.a * 255));
    SDL_RenderFillRectF(_renderer, nullptr);
    const SDL_FRect panel = ToSdl(_art.panelRect);
    SDL_RenderCopyF(_renderer, _panel, nullptr, &panel);
    for (const auto& line : _art.popupTexts) drawText(_texts[text++], line);
    // SDL may queue draw calls. Nothing is presented here, so the flush makes the drawing happen
    // inside the measured time.
    SDL_RenderFlush(_renderer);
}

}  // namespace bench
