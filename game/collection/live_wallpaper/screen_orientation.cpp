/*
 * Derives the orientation from the screen's current size on each call, keeping no state, and names
 * it for the log; a square screen counts as portrait.
 */
#include "game/collection/live_wallpaper/screen_orientation.hpp"

namespace live_wallpaper {

ScreenOrientation OrientationOf(const engine::scene::Screen& screen) {
    return screen.Height() >= screen.Width() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

std::string_view NameOf(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait ? "Portrait" : "Landscape";
}

}  // namespace live_wallpaper
