#pragma once
// The command line of the fernwick executable.
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "engine/render/frame_request.hpp"

namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct Options {
    std::string dataDir;            // empty: the per-user data folder
    bool headless = false;          // no window, no audio device
    int64_t frames = 0;             // run this many frames and exit; 0 runs until quit
    bool fixedStep = false;         // every frame lasts exactly one target-frame period
    std::optional<uint64_t> seed;   // the random source's seed; from the system when absent
    bool liveWallpaper = false;     // start as the live wallpaper
    std::string inputScript;        // input to replay, one action a line
    engine::render::FrameRequests screenshots;
    engine::render::FrameRequests uiDumps;
    bool testSafeArea = false;      // pretend the screen has a notch and a home bar
    std::optional<WindowSize> windowSize;  // the window's pixels; 1080x1920 headless, 540x960 otherwise
    std::string contentDir;         // empty: the content folder beside the executable
    std::optional<int64_t> fromNotification;  // start as if opened from this notification
};

// Parses argv; on --help (to `out`) or an error (one line to `err`) prints and
// returns the exit code to leave with.
std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out = std::cout,
                                std::ostream& err = std::cerr);

}  // namespace app
