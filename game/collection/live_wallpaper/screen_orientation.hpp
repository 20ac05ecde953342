#pragma once
// Which way up the screen stands: portrait while it is at least as tall as wide.
#include <string_view>

#include "engine/scene/screen.hpp"

namespace live_wallpaper {

enum class ScreenOrientation { Portrait, Landscape };

ScreenOrientation OrientationOf(const engine::scene::Screen& screen);
std::string_view NameOf(ScreenOrientation orientation);

}  // namespace live_wallpaper
