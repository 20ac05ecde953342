/*
 * Draws scene nodes into an SDL window and decides whether a new frame would look different from
 * the one on show. A frame passes through BeginFrame, Draw, EndFrame and Present, with WouldChange
 * called before them: it leaves its fingerprint in _measured, and Present moves that to _shown for
 * the next comparison. An SDL event watch empties _shown when the window's content may be lost, so
 * the next comparison reports a change.
 */
#include "engine/render/sdl/sdl_renderer.hpp"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/assets/png_encoder.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/frame_fingerprint.hpp"
#include "engine/render/scene_drawer.hpp"
#include "engine/scene/screen.hpp"
#include "engine/ui/text.hpp"

namespace engine::render::sdl {

SdlRenderer::SdlRenderer(const WindowSettings& settings, SortingLayers layers, FontFiles fonts)
    : _window(settings), _fonts(std::move(fonts)), _painter(_window.Renderer(), _fonts), _layers(std::move(layers)) {
    ui::Text::SetDefaultLayout(&_layout);
    SDL_AddEventWatch(&SdlRenderer::WatchWindow, this);
}

SdlRenderer::~SdlRenderer() {
    // SDL matches a watch by function and user data together, so both must equal those given in
    // the constructor; a watch left behind would be called with a destroyed renderer.
    SDL_DelEventWatch(&SdlRenderer::WatchWindow, this);
    // Another renderer may have installed its own layout since, and that one must stay.
    if (&ui::Text::DefaultLayout() == &_layout) ui::Text::SetDefaultLayout(nullptr);
}

int SdlRenderer::WatchWindow(void* renderer, SDL_Event* event) {
    auto& self = *static_cast<SdlRenderer*>(renderer);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self._window.Window())) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                self._shown.reset();
                break;
            default:
                break;
        }
    }
    return 1;
}

bool SdlRenderer::WouldChange(std::span<scene::Node* const> roots) {
    const ScreenFit fit = Fit();
    uint64_t print = FrameFingerprint::Of(DrawList::Collect(roots, _layers), _layout);
    // Width is weighted by 65536 so that swapped sides differ: 540x960 adds 35390400, 960x540 adds
    // 62915100.
    print = print * 31 + static_cast<uint64_t>(fit.WindowWidth()) * 65536 + static_cast<uint64_t>(fit.WindowHeight());
    _measured = print;
    return _shown != print;
}

ScreenFit SdlRenderer::Fit() const {
    int width = 0;
    int height = 0;
    _window.OutputSize(width, height);
    return ScreenFit(width, height, scene::Screen::Main().ReferenceSize());
}

void SdlRenderer::BeginFrame(gfx::Color clear) {
    SDL_Renderer* renderer = _window.Renderer();
    SDL_RenderSetClipRect(renderer, nullptr);
    const uint32_t argb = clear.ToArgb();
    SDL_SetRenderDrawColor(renderer, argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, 255);
    SDL_RenderClear(renderer);
    _painter.Begin(Fit());
}

void SdlRenderer::Draw(std::span<scene::Node* const> roots) {
    SceneDrawer(_painter, _layout).Draw(DrawList::Collect(roots, _layers));
}

void SdlRenderer::EndFrame() {
    // SDL queues draw calls; flushing here makes the frame's cost land in the frame.
    SDL_RenderFlush(_window.Renderer());
    _painter.End();
}

void SdlRenderer::Present() {
    SDL_RenderPresent(_window.Renderer());
    // Emptying _measured means a Present without a fresh WouldChange leaves _shown empty, and an
    // empty optional differs from every fingerprint, so the next check answers true.
    _shown = std::exchange(_measured, std::nullopt);
}

gfx::Bitmap SdlRenderer::ReadPixels() {
    const ScreenFit fit = Fit();
    gfx::Bitmap bitmap(fit.WindowWidth(), fit.WindowHeight());
    SDL_Renderer* renderer = _window.Renderer();
    SDL_RenderSetClipRect(renderer, nullptr);
    // The pitch is four bytes per ARGB8888 pixel, 2160 for a width of 540. Read before Present,
    // since SDL leaves the back buffer undefined afterwards.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels().data(),
                             bitmap.Width() * 4) != 0)
        spdlog::error("render: cannot read the window's pixels: {}", SDL_GetError());
    return bitmap;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path) { return assets::WritePng(ReadPixels(), path); }

}  // namespace engine::render::sdl
