#include "app/options.hpp"
#include "engine/loop/frame_loop.hpp"

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;

    engine::loop::FrameLoop loop({.fixedStep = options.fixedStep,
                                  .paced = !(options.fixedStep && options.headless),
                                  .maxFrames = options.frames});
    loop.SetTargetFrameRate(options.liveWallpaper ? 30 : 60);
    loop.Run();
    return 0;
}
