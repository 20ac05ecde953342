#pragma once
// The SDL window and its renderer. With `offscreen` set the window lives in SDL's
// offscreen video driver and is drawn by the software renderer: real pixels with
// no display, for headless screenshots and tests.
#include <SDL.h>

#include <string>

namespace engine::render::sdl {

struct WindowSettings {
    int width = 540;
    int height = 960;
    std::string title = "Fernwick";
    bool offscreen = false;
    bool software = false;  // forced on when offscreen
    bool vsync = false;
};

class SdlWindow final {
public:
    // Throws std::runtime_error when SDL cannot open the window or its renderer.
    explicit SdlWindow(const WindowSettings& settings);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    // The drawable size in pixels (larger than the window's on high-density displays).
    void OutputSize(int& width, int& height) const;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace engine::render::sdl
