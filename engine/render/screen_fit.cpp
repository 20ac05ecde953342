/*
 * Turns a window size into one scale and a centred viewport at construction, then maps points and
 * rectangles both ways with that pair.
 */
#include "engine/render/screen_fit.hpp"

#include <algorithm>

namespace engine::render {

// Window sides below 1 are raised to 1, which keeps the scale above zero for WindowToReference to
// divide by, given a positive reference. A 1000x960 window over a 540x960 reference gets scale 1
// and a viewport starting at x 230.
ScreenFit::ScreenFit(int windowWidth, int windowHeight, gfx::Vec2 reference)
    : _reference(reference),
      _windowWidth(std::max(windowWidth, 1)),
      _windowHeight(std::max(windowHeight, 1)),
      _scale(std::min(_windowWidth / reference.x, _windowHeight / reference.y)) {
    const float width = reference.x * _scale;
    const float height = reference.y * _scale;
    _viewport = {(_windowWidth - width) / 2, (_windowHeight - height) / 2, width, height};
}

gfx::Vec2 ScreenFit::ReferenceToWindow(gfx::Vec2 point) const {
    return {_viewport.x + point.x * _scale, _viewport.y + point.y * _scale};
}

gfx::Vec2 ScreenFit::WindowToReference(gfx::Vec2 point) const {
    return {(point.x - _viewport.x) / _scale, (point.y - _viewport.y) / _scale};
}

gfx::Rect ScreenFit::ReferenceToWindow(gfx::Rect rect) const {
    const gfx::Vec2 origin = ReferenceToWindow(gfx::Vec2{rect.x, rect.y});
    return {origin.x, origin.y, rect.width * _scale, rect.height * _scale};
}

}  // namespace engine::render
