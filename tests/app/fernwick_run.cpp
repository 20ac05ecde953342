/*
 * Starts the game as a child process, waits for it to end and turns what it left in the data
 * folder into values a test can check. Run builds the usual headless command line and hands it to
 * RunExactly, which spawns the process and collects its exit code and log. The remaining functions
 * work on the results afterwards: JSON dumps are searched by the end of a node's path, and PNGs
 * are decoded and sampled. Unreadable pictures give zeros instead of stopping the test.
 */
#include "tests/app/fernwick_run.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include "engine/input/node_lookup.hpp"
#include "engine/platform/text_file.hpp"
#include "tests/support/headless_world.hpp"

// POSIX leaves this declaration to the program. Passing it on gives the child the test's own
// environment, including variables set with setenv just before a run.
extern char** environ;

namespace app_tests {

namespace {

// Runs `arguments` with standard error into `logFile`, without a shell.
int Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& logFile) {
    std::vector<char*> argv;
    // The pointers refer to the caller's strings, which outlive the call; the cast is there
    // because posix_spawn takes non-const pointers.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument list must end in a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating means the log holds the latest run only when a device runs more than once.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The error comes back as the return value, not through errno. argv[0] is taken as a path,
    // without a search of PATH.
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A normal exit gives its own code; death by a signal gives 128 plus its number, as shells do,
    // so signal 11 reads as 139 and cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

FernwickDevice::FernwickDevice(const std::string& name)
    : _data(test_support::ScratchFolder("fernwick_app_tests", name)) {}

FernwickRun FernwickDevice::Run(int frames, const std::string& script, const std::vector<std::string>& extra) const {
    // A fixed step and a fixed seed make the same script play the same game each time.
    std::vector<std::string> arguments{"--headless", "--fixed-step", "--seed",  "7",
                                       "--data-dir", _data.string(), "--frames", std::to_string(frames)};
    if (!script.empty()) {
        const auto scriptFile = _data / "input.txt";
        std::ofstream(scriptFile) << script;
        arguments.insert(arguments.end(), {"--input-script", scriptFile.string()});
    }
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunExactly(arguments);
}

FernwickRun FernwickDevice::RunExactly(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{FERNWICK_EXECUTABLE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto logFile = _data / "stderr.log";
    FernwickRun run;
    run.exitCode = Spawn(command, logFile);
    // A log that cannot be read counts as empty, leaving the exit code to tell the failure.
    run.log = engine::platform::ReadTextFile(logFile).value_or("");
    return run;
}

nlohmann::json FernwickDevice::ReadJson(const std::string& name) const {
    // The last argument turns exceptions off, so a missing or malformed file gives a discarded
    // value. FindNode answers nullptr for that, but TextsOf needs an object, as value() throws on
    // anything else.
    return nlohmann::json::parse(engine::platform::ReadTextFile(File(name)).value_or(""), nullptr, false);
}

nlohmann::json PlayableBoard() {
    auto rows = nlohmann::json::array();
    for (int row = 0; row < 5; ++row) {
        std::vector<int> elements;
        // Cells with the same row plus column share a level: row 0 is 1 2 3 1 2 and row 1 is 2 3 1
        // 2 3.
        for (int column = 0; column < 5; ++column) elements.push_back(1 + (row + column) % 3);
        rows.push_back({{"Elements", elements}});
    }
    return {{"Rows", rows}};
}

namespace {

// Whole names at the end of the path, as input scripts find nodes.
bool PathEndsWith(const nlohmann::json& node, const std::string& suffix) {
    return engine::input::PathEndsWith(node.value("path", ""), suffix);
}

}  // namespace

std::vector<std::string> TextsOf(const nlohmann::json& dump, const std::string& suffix) {
    std::vector<std::string> texts;
    for (const auto& node : dump.value("nodes", nlohmann::json::array()))
        if (PathEndsWith(node, suffix) && node.contains("text") && node["text"].is_string())
            texts.push_back(node["text"]);
    return texts;
}

// The pointer leads into `dump`, so it must not outlive it; keep the dump in a variable when using
// the node later.
const nlohmann::json* FindNode(const nlohmann::json& dump, const std::string& suffix) {
    if (!dump.contains("nodes")) return nullptr;
    for (const auto& node : dump["nodes"])
        if (PathEndsWith(node, suffix)) return &node;
    return nullptr;
}

bool HasNode(const nlohmann::json& dump, const std::string& suffix) { return FindNode(dump, suffix) != nullptr; }

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The PNG's pixels as RGBA bytes, or null when it cannot be read.
Surface LoadRgba(const std::filesystem::path& png) {
    Surface loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which the visitors'
    // indexes rely on.
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// Calls `visit(rgba)`, the bytes of a pixel, for every `step`-th pixel of every `step`-th row.
template <class Visit>
void ForEachPixel(const SDL_Surface& pixels, int step, Visit visit) {
    for (int y = 0; y < pixels.h; y += step) {
        // Rows are `pitch` bytes apart, which may be more than four times the width.
        const auto* row = static_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch;
        for (int x = 0; x < pixels.w; x += step) visit(row + 4 * x);
    }
}

}  // namespace

int DistinctColours(const std::filesystem::path& png) {
    const auto pixels = LoadRgba(png);
    if (!pixels) return 0;
    std::set<uint32_t> colours;
    // Alpha is left out of the colour. A 270 by 480 picture gives 17 * 30 = 510 samples.
    ForEachPixel(*pixels, 16, [&colours](const uint8_t* rgba) {
        colours.insert(static_cast<uint32_t>(rgba[0]) << 16 | static_cast<uint32_t>(rgba[1]) << 8 | rgba[2]);
    });
    return static_cast<int>(colours.size());
}

std::pair<int, int> PictureSize(const std::filesystem::path& png) {
    const auto loaded = LoadRgba(png);
    return loaded ? std::pair{loaded->w, loaded->h} : std::pair{0, 0};
}

int PixelsNear(const std::filesystem::path& png, uint32_t rgb, int tolerance) {
    const auto pixels = LoadRgba(png);
    if (!pixels) return 0;
    const int channels[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                             static_cast<int>(rgb & 0xFF)};
    int count = 0;
    ForEachPixel(*pixels, 2, [&](const uint8_t* rgba) {
        // For 0xFF9ED2, or 255, 158, 210, a pixel of 230, 180, 200 is 25 + 22 + 10 = 57 away and
        // counts within a tolerance of 90.
        const int distance = std::abs(rgba[0] - channels[0]) + std::abs(rgba[1] - channels[1]) +
                             std::abs(rgba[2] - channels[2]);
        if (distance <= tolerance) ++count;
    });
    return count;
}

}  // namespace app_tests
