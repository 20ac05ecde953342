/*
 * Turns the command line into an Options by way of CLI11. Numbers, frame requests and sizes each
 * have a check that accepts or refuses the text while CLI11 parses. Screenshots, UI dumps and the
 * window size are gathered as text and converted only after the whole parse has succeeded, with
 * the same parsers the checks used, so the conversions can rely on well-formed input. A refused
 * value or a request for help ends in an exit code instead.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include <limits>

#include "engine/text/parse_number.hpp"

namespace app {

namespace {

using engine::render::ParseFrameRequest;

// A plain decimal within `Number` and not negative. CLI11's own conversion would take
// hexadecimal, wrap "-1" into an unsigned seed and clamp a value too large.
template <class Number>
std::string CheckWholeNumber(const std::string& text) {
    // CLI11 takes an empty result as acceptance and anything else as the error to show. For a
    // signed type "-1" parses and the sign test refuses it; 0 passes, so --frames 0 is valid.
    const auto number = engine::text::ParseNumber<Number>(text);
    if (number && *number >= 0) return {};
    return "expected a whole number from 0 to " + std::to_string(std::numeric_limits<Number>::max()) + ", got '" +
           text + "'";
}

std::string CheckFrameRequest(const std::string& text) {
    return ParseFrameRequest(text) ? std::string() : "expected FRAME:FILE, got '" + text + "'";
}

// "WIDTHxHEIGHT", each a plain decimal number of pixels from 2 to 8192.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    // Splits at the first x: "540x960" gives 540 and 960, while "1x2x3" leaves "2x3" as the
    // height, which is no plain decimal.
    const auto separator = text.find('x');
    if (separator == std::string::npos) return std::nullopt;
    const auto width = engine::text::ParseNumber<int>(std::string_view(text).substr(0, separator));
    const auto height = engine::text::ParseNumber<int>(std::string_view(text).substr(separator + 1));
    constexpr int KMinimum = 2;
    constexpr int KMaximum = 8192;
    // An absent side fails the first test, so it is never dereferenced.
    const auto fits = [](const std::optional<int>& side) { return side && *side >= KMinimum && *side <= KMaximum; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return WindowSize{*width, *height};
}

std::string CheckWindowSize(const std::string& text) {
    return ParseWindowSize(text) ? std::string() : "expected WIDTHxHEIGHT (2 to 8192 pixels each), got '" + text + "'";
}

engine::render::FrameRequests ToFrameRequests(const std::vector<std::string>& texts) {
    engine::render::FrameRequests requests;
    // Dereferenced without a test: each text must have passed CheckFrameRequest before it gets
    // here.
    for (const auto& text : texts) requests.Add(*ParseFrameRequest(text));
    return requests;
}

// The error alone, on one line.
std::string OneLine(const CLI::App*, const CLI::Error& error) {
    return std::string(error.what()) + " (see --help)\n";
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Fernwick, a chain-merge puzzle game"};
    cli.failure_message(OneLine);
    // CLI11 holds references to these and fills them during the parse, so they have to outlive it.
    std::vector<std::string> screenshots, uiDumps;
    std::string windowSize;
    cli.add_option("--data-dir", options.dataDir, "Folder for the save file, preferences and device stand-ins");
    cli.add_flag("--headless", options.headless, "Run without a window or audio device");
    cli.add_option("--frames", options.frames, "Run this many frames, then exit")
        ->check(CheckWholeNumber<int64_t>);
    cli.add_flag("--fixed-step", options.fixedStep, "Advance time by exactly one frame period per frame");
    cli.add_option("--seed", options.seed, "Seed of the random source")->check(CheckWholeNumber<uint64_t>);
    cli.add_flag("--live-wallpaper", options.liveWallpaper, "Start as the live wallpaper");
    cli.add_option("--input-script", options.inputScript, "Replay input from this file")->check(CLI::ExistingFile);
    cli.add_option("--screenshot", screenshots, "Write a PNG of frame FRAME to FILE (FRAME:FILE, repeatable)")
        ->check(CheckFrameRequest);
    cli.add_option("--ui-dump", uiDumps, "Write the visible tree of frame FRAME as JSON (FRAME:FILE, repeatable)")
        ->check(CheckFrameRequest);
    cli.add_flag("--test-safe-area", options.testSafeArea, "Simulate a notch and a home bar");
    cli.add_option("--from-notification", options.fromNotification,
                   "Start as if opened from the notification with this ID (see notifications.json)")
        ->check(CheckWholeNumber<int64_t>);
    cli.add_option("--window-size", windowSize, "The window's size in pixels, WIDTHxHEIGHT (headless: 1080x1920)")
        ->check(CheckWindowSize);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help arrives here as an exception too: its text goes to `out` with code 0, while a
        // failed check goes through OneLine to `err` with a nonzero code.
        return cli.exit(error, out, err);
    }
    options.screenshots = ToFrameRequests(screenshots);
    options.uiDumps = ToFrameRequests(uiDumps);
    // Without the option the size stays unset, and Application then picks 1080x1920 or 540x960.
    if (!windowSize.empty()) options.windowSize = ParseWindowSize(windowSize);
    return std::nullopt;
}

}  // namespace app
