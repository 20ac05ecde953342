/*
 * Tracks which screens are alive to find the main one, and converts window pixels to reference
 * pixels and a safe area. The public constructor and the destructor maintain the list that Main
 * reads. The safe area is worked out on each call, so it follows the current size.
 */
#include "engine/scene/screen.hpp"

#include <algorithm>
#include <vector>

namespace engine::scene {

namespace {

constexpr int KMinimumWindowPixels = 2;

// The screens alive, oldest first; the last one is the main screen.
std::vector<const Screen*>& LiveScreens() {
    // Built on first use, inside the constructor of the first listed Screen at the latest, so it
    // outlives even a Screen of static lifetime.
    static std::vector<const Screen*> screens;
    return screens;
}

}  // namespace

Screen::Screen(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {
    LiveScreens().push_back(this);
}

Screen::Screen(int width, int height, Unlisted)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _listed(false) {}

Screen::~Screen() {
    if (_listed) std::erase(LiveScreens(), this);
}

const Screen& Screen::Main() {
    static const Screen standIn(static_cast<int>(KReferenceResolution.x), static_cast<int>(KReferenceResolution.y),
                                Unlisted{});
    const auto& screens = LiveScreens();
    return screens.empty() ? standIn : *screens.back();
}

gfx::Vec2 Screen::ReferenceSizeFor(int width, int height) {
    if (width < KMinimumWindowPixels || height < KMinimumWindowPixels) return KReferenceResolution;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const gfx::Vec2 layout = KReferenceResolution;
    // Taller than the layout: its full width; wider: its full height.
    if (w * layout.y <= h * layout.x) return {layout.x, layout.x * h / w};
    // A 1920x1080 window gives about 3413x1920, while a 540x1200 one took the branch above and
    // gave 1080x2400.
    return {layout.y * w / h, layout.y};
}

void Screen::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    // Published after both fields are stored, so a subscriber that reads the screen sees the new
    // size.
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
        const float top = std::min(KTestNotchHeight, height);
        // A window 1920 high gets top 100 and height 1760. At 120 high the remainder would be -40,
        // so it is held at 0.
        area = {0, top, width, std::max(height - top - KTestHomeBarHeight, 0.0f)};
    } else if (_hasPlatformSafeArea) {
        area = _platformSafeArea;
    }
    // A platform may report an area that pokes out of a just-resized window.
    const float left = std::clamp(area.x, 0.0f, width);
    const float top = std::clamp(area.y, 0.0f, height);
    // Using left as the lower bound keeps the width from going negative. In a window 1080 wide, x
    // 1000 with width 200 is cut to 80.
    const float right = std::clamp(area.x + area.width, left, width);
    const float bottom = std::clamp(area.y + area.height, top, height);
    return {left, top, right - left, bottom - top};
}

}  // namespace engine::scene
