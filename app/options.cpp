#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <charconv>

namespace app {

namespace {

std::optional<FrameFile> ParseFrameFile(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    FrameFile result;
    const char* end = text.data() + colon;
    auto [last, error] = std::from_chars(text.data(), end, result.frame);
    if (error != std::errc() || last != end || result.frame < 1) return std::nullopt;
    result.file = text.substr(colon + 1);
    return result;
}

std::string CheckFrameFile(const std::string& text) {
    return ParseFrameFile(text) ? std::string() : "expected FRAME:FILE with FRAME from 1, got '" + text + "'";
}

std::vector<FrameFile> ToFrameFiles(const std::vector<std::string>& texts) {
    std::vector<FrameFile> result;
    for (const auto& text : texts) result.push_back(*ParseFrameFile(text));
    return result;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Fernwick, a chain-merge puzzle game"};
    std::vector<std::string> screenshots, uiDumps;
    cli.add_option("--data-dir", options.dataDir, "Folder for the save file, preferences and device stand-ins");
    cli.add_flag("--headless", options.headless, "Run without a window or audio device");
    cli.add_option("--frames", options.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
    cli.add_flag("--fixed-step", options.fixedStep, "Advance time by exactly one frame period per frame");
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_flag("--live-wallpaper", options.liveWallpaper, "Start as the live wallpaper");
    cli.add_option("--input-script", options.inputScript, "Replay input from this file")->check(CLI::ExistingFile);
    cli.add_option("--screenshot", screenshots, "Write a PNG of frame FRAME to FILE (FRAME:FILE, repeatable)")
        ->check(CheckFrameFile);
    cli.add_option("--ui-dump", uiDumps, "Write the visible tree of frame FRAME as JSON (FRAME:FILE, repeatable)")
        ->check(CheckFrameFile);
    cli.add_flag("--test-safe-area", options.testSafeArea, "Simulate a notch and a home bar");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    options.screenshots = ToFrameFiles(screenshots);
    options.uiDumps = ToFrameFiles(uiDumps);
    return std::nullopt;
}

}  // namespace app
