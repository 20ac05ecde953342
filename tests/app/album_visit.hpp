#pragma once
// A scripted visit to the album's wallpapers, shared by the end-to-end tests: from
// the welcome screen through the map's album button to the Wallpapers tab, strokes
// dragging its chapters up into view, and a tap on a wallpaper slot's button.
#include <sstream>
#include <string>

namespace app_tests {

// The welcome screen's play button leads to the map, whose album button opens the
// album; its Wallpapers tab is shown and ready for strokes from frame 440 on.
inline std::string ToTheWallpapersTab() {
    return "20 tap WelcomeScreenView/playButton\n"
           "280 tap albumButton\n"
           "400 tap wallpapersTabButton\n";
}

// One stroke at x 540 from `fromY` up to `toY` in ten even steps, pressed at
// `frame` and let go at `frame` + 11.
inline std::string DragUp(int frame, int fromY, int toY) {
    std::ostringstream script;
    script << frame << " down 540 " << fromY << "\n";
    for (int step = 1; step <= 10; ++step)
        script << frame + step << " move 540 " << fromY - (fromY - toY) * step / 10 << "\n";
    script << frame + 11 << " up 540 " << toY << "\n";
    return script.str();
}

// Taps the button of `chapter`'s slot `item`: 0 is the chapter's live wallpaper
// (shown last), 1 to 7 its levels' wallpapers.
inline std::string TapWallpaperSlot(int frame, int chapter, int item) {
    return std::to_string(frame) + " tap wallpaperChapterContainer" + std::to_string(chapter) +
           "/wallpaperItems/wallpaperItem" + std::to_string(item) + "/button\n";
}

}  // namespace app_tests
