#pragma once

namespace wallpapers {

// A collected wallpaper shows Collected whether or not it is unlocked.
enum class WallpaperState { Locked = 0, Unlocked = 1, Collected = 2 };

}  // namespace wallpapers
