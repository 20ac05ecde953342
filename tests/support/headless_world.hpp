#pragma once
// What the headless game worlds of the tests share: a scratch folder per test, the
// engine's clock, loop, scenes and tweens, and frames run by hand with scripted input.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/di/borrowed.hpp"
#include "engine/input/app_events.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_script_player.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/runtime/frame_runtime.hpp"
#include "engine/rx/subject.hpp"
#include "engine/time/fake_clock.hpp"

namespace test_support {

// An empty folder `group`/`name` under the build's own scratch folder: tests run in
// parallel processes, so each names its own, and builds of other checkouts on the
// same machine never share it.
inline std::filesystem::path ScratchFolder(std::string_view group, const std::string& name) {
    auto folder = std::filesystem::path(FERNWICK_BINARY_DIR) / "scratch" / group / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void RunFrames(engine::loop::FrameLoop& loop, int count) {
    for (int i = 0; i < count; ++i) loop.Step();
}

// Plays an input script whose frames count from the loop's next frame, through to
// its last action; returns how many actions found no node.
inline int PlayInputScript(engine::loop::FrameLoop& loop, engine::input::PointerRouter& router,
                           engine::input::AppEvents& appEvents, engine::input::PointerRouter::RootsProvider roots,
                           const std::string& script) {
    const int64_t start = loop.DeviceTime().FrameCount() + 1;
    auto parsed = engine::input::InputScript::Parse(script);
    engine::input::InputScriptPlayer player(parsed, router, appEvents, std::move(roots));
    const int64_t last = parsed.Actions().empty() ? 0 : parsed.Actions().back().frame;
    auto input =
        loop.Add(engine::loop::FramePhase::Input, [&] { player.InjectFrame(loop.DeviceTime().FrameCount() - start); });
    RunFrames(loop, static_cast<int>(last) + 1);
    input->Dispose();
    return player.SkippedActions();
}

// The engine's side of a headless world: its scratch folder, a clock at noon of
// 1 May 2024, the application's pause and quit signals, and the engine's frame
// runtime on a fixed, unpaced step (loop, tweens, scenes and assets updated in the
// game's own frame order). A world derives from it so that all of these outlive the
// world's contexts.
struct HeadlessRun {
    // `name` names the scratch folder under `group`.
    HeadlessRun(std::string_view group, const std::string& name)
        : folder(ScratchFolder(group, name)),
          clock(engine::time::DateTime(2024, 5, 1, 12, 0, 0, engine::time::DateTimeKind::Utc)),
          runtime({.fixedStep = true, .paced = false}) {}

    void RunFrames(int count) { test_support::RunFrames(loop, count); }

    std::filesystem::path folder;
    engine::time::FakeClock clock;
    engine::rx::Subject<bool> appPaused;
    engine::rx::Subject<engine::rx::Unit> appQuit;
    engine::runtime::FrameRuntime runtime;
    engine::loop::FrameLoop& loop = runtime.Loop();
    engine::scene::SceneManager& sceneManager = runtime.Scenes();
    engine::assets::AssetLoader& assets = runtime.Assets();
    std::shared_ptr<engine::tween::TweenManager> tweens = engine::di::Borrowed(runtime.Tweens());
};

}  // namespace test_support
