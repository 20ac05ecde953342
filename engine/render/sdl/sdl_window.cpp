/*
 * Opens an SDL window with a renderer and closes both, holding one reference on SDL's video
 * subsystem in between. The constructor sets hints, starts video, then creates the window and its
 * renderer; a step that fails undoes the earlier ones before it throws.
 */
#include "engine/render/sdl/sdl_window.hpp"

#include <stdexcept>

namespace engine::render::sdl {

SdlWindow::SdlWindow(const WindowSettings& settings) {
    // Must precede SDL_InitSubSystem, which reads the hint when it picks the video driver.
    if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The software renderer paints the window surface itself; without this SDL
    // would route it through a GL texture, loading (and leaking from) EGL, and on
    // a machine without a graphics card a whole software GL with its threads.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = settings.offscreen || settings.software || (driver && SDL_strcasecmp(driver, "software") == 0);
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());

    const Uint32 windowFlags = settings.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, windowFlags);
    if (!_window) {
        // Copied first, because the cleanup calls may replace SDL's error text.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the window: " + error);
    }
    Uint32 rendererFlags = settings.offscreen || settings.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (settings.vsync && !settings.offscreen) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    _renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
    // An accelerated renderer that cannot be had gives way to a software one, which is then asked
    // for without vsync.
    if (!_renderer && !(rendererFlags & SDL_RENDERER_SOFTWARE)) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        const std::string error = SDL_GetError();
        // The destructor does not run for a constructor that throws, so the window and the video
        // reference are released here.
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot create the renderer: " + error);
    }
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::OutputSize(int& width, int& height) const { SDL_GetRendererOutputSize(_renderer, &width, &height); }

}  // namespace engine::render::sdl
