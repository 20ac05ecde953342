#pragma once
// The SDL2 backend of Renderer: a window (or the offscreen driver), an
// SDL_Renderer, cached textures and text, fonts from SDL_ttf. Its TextLayout() is
// installed as the texts' default layout while it lives, so link hit tests measure
// with the fonts that draw. A frame is unchanged when its fingerprint and the
// window's size are those of the frame last presented and the window has not
// been uncovered, restored or resized since.
#include <memory>
#include <optional>

#include "engine/render/renderer.hpp"
#include "engine/render/sdl/sdl_painter.hpp"
#include "engine/render/sdl/sdl_window.hpp"
#include "engine/render/sdl/ttf_fonts.hpp"
#include "engine/render/sdl/ttf_text_layout.hpp"
#include "engine/render/sorting_layers.hpp"

namespace engine::render::sdl {

class SdlRenderer final : public Renderer {
public:
    // Throws std::runtime_error when the window, renderer or fonts cannot be had.
    explicit SdlRenderer(const WindowSettings& settings, SortingLayers layers = {}, FontFiles fonts = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool WouldChange(std::span<scene::Node* const> roots) override;
    void BeginFrame(gfx::Color clear = gfx::Color::Black()) override;
    void Draw(std::span<scene::Node* const> roots) override;
    void EndFrame() override;
    void Present() override;
    gfx::Bitmap ReadPixels() override;
    bool SaveScreenshot(const std::filesystem::path& path) override;
    ScreenFit Fit() const override;
    const ui::ITextLayout& TextLayout() const override { return _layout; }

    SDL_Window* Window() const { return _window.Window(); }
    const SdlPainter& Painter() const { return _painter; }

private:
    // Marks the frame shown as lost when the window needs painting again.
    static int WatchWindow(void* renderer, SDL_Event* event);

    SdlWindow _window;
    TtfFonts _fonts;
    TtfTextLayout _layout{_fonts};
    SdlPainter _painter;
    SortingLayers _layers;
    std::optional<uint64_t> _measured;  // the frame WouldChange last looked at
    std::optional<uint64_t> _shown;     // the frame the window shows
};

}  // namespace engine::render::sdl
