#include "app/options.hpp"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Fernwick, a chain-merge puzzle game"};
    cli.add_option("--data-dir", options.dataDir, "Folder for the save file, preferences and device stand-ins");
    cli.add_flag("--headless", options.headless, "Run without a window or audio device");
    cli.add_option("--frames", options.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
    cli.add_flag("--fixed-step", options.fixedStep, "Advance time by exactly one frame period per frame");
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_flag("--live-wallpaper", options.liveWallpaper, "Start as the live wallpaper");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    return std::nullopt;
}

}  // namespace app
