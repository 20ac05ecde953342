#include <filesystem>

#include "app/options.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/random.hpp"

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;

    engine::platform::DataFolder dataFolder(options.dataDir);
    if (!dataFolder.Ensure()) {
        engine::platform::Log::Error("Cannot create the data folder " + dataFolder.Path().string());
        return 1;
    }
    engine::platform::PlayerPrefs prefs(dataFolder.Path());
    engine::platform::Random random(options.seed);

    engine::loop::FrameLoop loop({.fixedStep = options.fixedStep,
                                  .paced = !(options.fixedStep && options.headless),
                                  .maxFrames = options.frames});
    loop.SetTargetFrameRate(options.liveWallpaper ? 30 : 60);
    loop.Run();
    return prefs.Save() ? 0 : 1;
}
