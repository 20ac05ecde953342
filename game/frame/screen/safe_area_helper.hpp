#pragma once
#include "engine/gfx/math.hpp"
#include "engine/scene/screen.hpp"

namespace screen {

// Safe-area measurements in screen pixels: how far notches and home bars reach in
// from each edge of the screen. The area is what the screen reports: the
// platform's, or the test safe area while Screen::SetTestSafeAreaEnabled is on, so
// a notch can be tried in any window.
struct SafeAreaHelper final {
    SafeAreaHelper() = delete;

    // Window pixels, origin top-left.
    static engine::gfx::Rect SafeArea(const engine::scene::Screen& screen) { return screen.SafeArea(); }
    static engine::gfx::Rect ScreenRect(const engine::scene::Screen& screen);
    static float TopSafeAreaHeight(const engine::scene::Screen& screen);
    static float BottomSafeAreaHeight(const engine::scene::Screen& screen);
    static float LeftSafeAreaWidth(const engine::scene::Screen& screen);
    static float RightSafeAreaWidth(const engine::scene::Screen& screen);
    static bool VerticalSafeAreaIsPresent(const engine::scene::Screen& screen);
};

}  // namespace screen
