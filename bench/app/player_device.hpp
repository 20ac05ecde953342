#pragma once
// The real application on a returning player's device, for the benchmarks that
// time what a player waits for: consent given, level 5 open on the map with a
// board of mixed elements whose bottom row holds one level, so a chain can be
// drawn along it, and a scripted input.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.hpp"

namespace bench {

// Frames of the scripted way from the welcome screen into level 5, at 60 a second.
struct PlayerScript {
    static constexpr int KPressPlay = 20;
    static constexpr int KPressLevel = 300;
    static constexpr int KChainStart = 640;
    static constexpr int KChainHeld = 660;  // four elements chained, the finger still down
    static constexpr int KPressMap = 760;
    static constexpr int KPressLevelAgain = 1040;
    static constexpr int KEnd = 1400;

    // Into the level, a held chain, back to the map and into the level again.
    static std::string Text();
};

class PlayerDevice final {
public:
    // A fresh data folder under the temporary folder, named `name`.
    explicit PlayerDevice(const std::string& name);

    const std::filesystem::path& DataFolder() const { return _data; }
    // Removes what earlier runs left beside the player's files (caches).
    void ForgetCaches() const;

    // The application on this device, headless without drawing on a fixed step
    // (the same frames on every run), or as a player runs it: in a window sized
    // to the 1080x1920 reference screen (SDL's offscreen driver when there is no
    // display), on real time.
    enum class Run { HeadlessFixedStep, Windowed };
    std::unique_ptr<app::Application> Start(Run run) const;

private:
    std::filesystem::path _data;
    std::filesystem::path _script;
};

// Frames at 60 a second, as the running game paces itself.
class FramePacer final {
public:
    // Runs one frame; how long it took, in seconds.
    double Step(app::Application& application);
    // Waits for the next frame's moment.
    void Wait();

private:
    std::chrono::steady_clock::time_point _next = std::chrono::steady_clock::now();
};
// The roots the application draws this frame.
std::vector<engine::scene::Node*> DrawnRoots(app::Application& application);
// Whether the frame just drawn shows the welcome screen's play button uncovered.
bool WelcomeScreenShown(app::Application& application);
// Whether the scene root named `name` is drawn this frame.
bool SceneShown(app::Application& application, const std::string& name);

// The process's peak resident memory from now on, in MiB.
void ResetPeakMemory();
double PeakMemoryMiB();

}  // namespace bench
