/*
 * Derives the margin at each screen edge from the safe-area rectangle. With a top-left origin, the
 * top and left margins are the rectangle's own offsets, while the bottom and right ones are what
 * remains beyond it.
 */
#include "game/frame/screen/safe_area_helper.hpp"

namespace screen {

using engine::scene::Screen;

engine::gfx::Rect SafeAreaHelper::ScreenRect(const Screen& screen) {
    return {0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

float SafeAreaHelper::TopSafeAreaHeight(const Screen& screen) { return SafeArea(screen).y; }

float SafeAreaHelper::BottomSafeAreaHeight(const Screen& screen) {
    const auto area = SafeArea(screen);
    // On a 2400 high screen, an area starting at 100 and 2200 high leaves 100.
    return static_cast<float>(screen.Height()) - (area.y + area.height);
}

float SafeAreaHelper::LeftSafeAreaWidth(const Screen& screen) { return SafeArea(screen).x; }

float SafeAreaHelper::RightSafeAreaWidth(const Screen& screen) {
    const auto area = SafeArea(screen);
    return static_cast<float>(screen.Width()) - (area.x + area.width);
}

bool SafeAreaHelper::VerticalSafeAreaIsPresent(const Screen& screen) {
    return SafeArea(screen).height != static_cast<float>(screen.Height());
}

}  // namespace screen
