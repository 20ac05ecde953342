#pragma once
// Fits a screen of reference pixels into a window: one uniform scale, centred,
// with bars on the sides (a window wider than the screen) or above and below (a
// taller one); none when the screen has the window's shape, as the main screen
// does. The game lays out and hit-tests in reference pixels; only the renderer and
// the pointer source speak window pixels.
#include "engine/gfx/math.hpp"
#include "engine/scene/screen.hpp"

namespace engine::render {

class ScreenFit final {
public:
    ScreenFit(int windowWidth, int windowHeight, gfx::Vec2 reference = scene::Screen::KReferenceResolution);

    float Scale() const { return _scale; }
    gfx::Vec2 Reference() const { return _reference; }
    int WindowWidth() const { return _windowWidth; }
    int WindowHeight() const { return _windowHeight; }
    // Where the reference screen lies in the window, in window pixels.
    gfx::Rect Viewport() const { return _viewport; }

    gfx::Vec2 ReferenceToWindow(gfx::Vec2 point) const;
    gfx::Vec2 WindowToReference(gfx::Vec2 point) const;
    gfx::Rect ReferenceToWindow(gfx::Rect rect) const;

private:
    gfx::Vec2 _reference;
    int _windowWidth;
    int _windowHeight;
    float _scale;
    gfx::Rect _viewport;
};

}  // namespace engine::render
