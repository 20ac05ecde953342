/*
 * Writes a returning player's preferences, savegame and input script to disk, starts the real
 * application on them, and lets a benchmark step, pace and inspect it. The constructor makes the
 * files and Start only points the options at them, so one device can be started repeatedly, and a
 * later start finds what an earlier one left in the folder. The checks on what is shown collect
 * the scene roots afresh at each call, so they tell of the state after the latest step.
 */
#include "bench/app/player_device.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/draw_list.hpp"
#include "engine/render/screen_geometry.hpp"
#include "engine/render/sdl/sdl_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/screen.hpp"
#include "engine/ui/image.hpp"

namespace bench {

namespace {

constexpr const char* KPrefs = R"({"GdprConsentProvided": 1, "MusicVolume": 1, "SFXVolume": 1})";

// Level 5 current, every tutorial behind the player; rows from the bottom up.
constexpr const char* KSavegame = R"({"Version":4,"AppFirstStartedDateTime":"2024-03-05T10:00:00+00:00",
"Board":{"Rows":[{"Elements":[2,2,2,2,1]},{"Elements":[1,3,1,4,3]},{"Elements":[3,1,4,1,2]},
{"Elements":[1,4,2,3,1]},{"Elements":[4,1,3,1,4]}]},
"Tutorial":{"ConnectTutorial":0,"OrganizeBoosterTutorial":0,"WallpapersTutorial":0,"UpgradeTutorial":0,
"EvolveBoosterTutorial":0,"CombineBoosterTutorial":0,"SwapBoosterTutorial":0,"SlotsTutorial":0,"QuestsTutorial":0},
"Progress":{"Level":5,"HighestUnlockedLevel":5,"TargetProgress":1},
"Statistics":{"LongestConnect":5,"Levels":[{"Level":1,"MinutesToComplete":1.5},{"Level":2,"MinutesToComplete":2},
{"Level":3,"MinutesToComplete":2.5},{"Level":4,"MinutesToComplete":3}]},
"Upgrades":{"MinimumElementLevel":1,"TargetProgress":0},"Resources":{"Coins":250}})";

std::string ElementNode(int x, int y) {
    return "ElementView_" + std::to_string(x) + "_" + std::to_string(y) + "/elementSprite";
}

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Without a display the window lives in SDL's offscreen driver; sound goes nowhere.
void ChooseHeadlessDrivers() {
    // The last argument 0 keeps a value already in the environment, so a driver chosen by whoever
    // runs the benchmark wins. SDL reads these when it initialises, hence the call before the
    // application is made.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

}  // namespace

std::string PlayerScript::Text() {
    std::ostringstream script;
    script << KPressPlay << " tap WelcomeScreenView/playButton\n"
           << KPressLevel << " tap MapLevelView_5/button\n"
           << KChainStart << " down " << ElementNode(0, 0) << "\n";
    // Moves fall four frames apart, at 644, 648 and 652, so the chain is complete before
    // KChainHeld at 660. It stops at x = 3 because the fifth element of the bottom row has level
    // 1, not 2.
    for (int x = 1; x < 4; ++x) script << KChainStart + 4 * x << " move " << ElementNode(x, 0) << "\n";
    script << KChainHeld + 20 << " up " << ElementNode(3, 0) << "\n"
           << KPressMap << " tap HudView/mapButton\n"
           << KPressLevelAgain << " tap MapLevelView_5/button\n";
    return script.str();
}

// _script is built from _data, which works because _data is declared first. The script lies beside
// the folder, not in it, so emptying the folder leaves it alone. Two devices of one name share
// both.
PlayerDevice::PlayerDevice(const std::string& name)
    : _data(std::filesystem::temp_directory_path() / "fernwick_bench" / name), _script(_data.parent_path() / (name + ".txt")) {
    std::filesystem::remove_all(_data);
    std::filesystem::create_directories(_data);
    Write(_data / "prefs.json", KPrefs);
    Write(_data / "savegame.json", KSavegame);
    Write(_script, PlayerScript::Text());
}

void PlayerDevice::ForgetCaches() const { std::filesystem::remove_all(_data / "cache"); }

std::unique_ptr<app::Application> PlayerDevice::Start(Run run) const {
    ChooseHeadlessDrivers();
    const bool windowed = run == Run::Windowed;
    app::Options options;
    options.dataDir = _data.string();
    options.headless = !windowed;
    options.fixedStep = !windowed;
    options.seed = 7;
    options.inputScript = _script.string();
    options.contentDir = FERNWICK_SOURCE_DIR "/content";
    auto application = std::make_unique<app::Application>(std::move(options));
    if (windowed) {
        // The cast to a reference throws std::bad_cast if the application runs on another
        // renderer.
        auto& renderer = dynamic_cast<engine::render::sdl::SdlRenderer&>(application->Services().renderer);
        SDL_SetWindowSize(renderer.Window(), 1080, 1920);
        SDL_PumpEvents();
    }
    return application;
}

double FramePacer::Step(app::Application& application) {
    const auto start = std::chrono::steady_clock::now();
    application.Loop().Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FramePacer::Wait() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    // A late frame moves the schedule to now instead of leaving a debt that later frames would
    // rush to repay. With the next moment due at 117 ms and the clock at 150, there is no sleep
    // and the following frame is due near 167.
    _next = std::max(_next + period, Clock::now());
    std::this_thread::sleep_until(_next);
}

std::vector<engine::scene::Node*> DrawnRoots(app::Application& application) {
    return application.Services().scenes.Roots();
}

bool SceneShown(app::Application& application, const std::string& name) {
    return std::ranges::any_of(DrawnRoots(application),
                               [&](const engine::scene::Node* root) { return root->Name() == name; });
}

// On Linux, writing 5 here lowers the recorded peak to the present resident size. Where the file
// can't be opened the write is silently dropped.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMemoryMiB() {
    // The kernel gives the peak in kB: "VmHWM: 204800 kB" yields 200, as stod skips the blanks and
    // stops at the unit. Without such a line the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

bool WelcomeScreenShown(app::Application& application) {
    using engine::render::DrawEntryKind;
    const auto roots = DrawnRoots(application);
    const auto list = engine::render::DrawList::Collect(roots);
    const auto& entries = list.Entries();
    auto button = std::ranges::find_if(entries, [](const engine::render::DrawEntry& entry) {
        const auto* parent = entry.node->Parent();
        return entry.kind == DrawEntryKind::Ui && entry.node->Name() == "playButton" && parent &&
               parent->Name() == "WelcomeScreenView";
    });
    // A button still fading in doesn't count as shown. Returning here on a missing button also
    // keeps button + 1 below within the list.
    if (button == entries.end() || button->alpha < 0.99f) return false;
    // Nothing opaque over the whole screen above it (a cover still fading out).
    const engine::gfx::Vec2 screen = engine::scene::Screen::KReferenceResolution;
    return std::none_of(button + 1, entries.end(), [&](const engine::render::DrawEntry& entry) {
        const auto* image = entry.node->GetComponent<engine::ui::Image>();
        // The image's own alpha and the inherited one multiply: an opaque cover faded to 0.5 no
        // longer hides the button. Each entry is judged alone, so several translucent layers don't
        // add up to a cover.
        if (entry.kind != DrawEntryKind::Ui || !image || image->color.a * entry.alpha < 0.99f) return false;
        const auto rect = engine::render::EntryScreenRect(entry);
        return rect.x <= 0 && rect.y <= 0 && rect.x + rect.width >= screen.x && rect.y + rect.height >= screen.y;
    });
}

}  // namespace bench
