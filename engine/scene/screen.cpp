/*
 * Tracks the window size and works out the safe area on demand from the current size, so a resize
 * needs no recalculation of stored state.
 */
#include "engine/scene/screen.hpp"

#include <algorithm>

namespace engine::scene {

Screen::Screen(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

void Screen::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    // Published after both fields are stored, so a subscriber that reads Width or Height gets the
    // new size.
    _resized.OnNext({static_cast<float>(width), static_cast<float>(height)});
}

void Screen::SetPlatformSafeArea(gfx::Rect area) {
    _platformSafeArea = area;
    _hasPlatformSafeArea = true;
}

gfx::Rect Screen::SafeArea() const {
    const auto width = static_cast<float>(_width);
    const auto height = static_cast<float>(_height);
    gfx::Rect area{0, 0, width, height};
    if (_testSafeArea) {
        // A 1080x1920 window gives top 100 and height 1760; at height 120 the remainder would be
        // -40 and becomes 0.
        const float top = std::min(KTestNotchHeight, height);
        area = {0, top, width, std::max(height - top - KTestHomeBarHeight, 0.0f)};
    } else if (_hasPlatformSafeArea) {
        area = _platformSafeArea;
    }
    // A platform may report an area that pokes out of a just-resized window.
    const float left = std::clamp(area.x, 0.0f, width);
    const float top = std::clamp(area.y, 0.0f, height);
    // Using left as the lower bound keeps the width from going negative.
    const float right = std::clamp(area.x + area.width, left, width);
    const float bottom = std::clamp(area.y + area.height, top, height);
    return {left, top, right - left, bottom - top};
}

}  // namespace engine::scene
