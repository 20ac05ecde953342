#include "tests/app/fernwick_run.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <memory>
#include <set>

#include "engine/input/node_lookup.hpp"
#include "engine/platform/text_file.hpp"
#include "tests/support/headless_world.hpp"

extern char** environ;

namespace app_tests {

namespace {

// Runs `arguments` with standard error into `logFile`, without a shell.
int Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& logFile) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

FernwickDevice::FernwickDevice(const std::string& name)
    : _data(test_support::ScratchFolder("fernwick_app_tests", name)) {}

FernwickRun FernwickDevice::Run(int frames, const std::string& script, const std::vector<std::string>& extra) const {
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
    run.log = engine::platform::ReadTextFile(logFile).value_or("");
    return run;
}

nlohmann::json FernwickDevice::ReadJson(const std::string& name) const {
    return nlohmann::json::parse(engine::platform::ReadTextFile(File(name)).value_or(""), nullptr, false);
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

const nlohmann::json* FindNode(const nlohmann::json& dump, const std::string& suffix) {
    if (!dump.contains("nodes")) return nullptr;
    for (const auto& node : dump["nodes"])
        if (PathEndsWith(node, suffix)) return &node;
    return nullptr;
}

bool HasNode(const nlohmann::json& dump, const std::string& suffix) { return FindNode(dump, suffix) != nullptr; }

int DistinctColours(const std::filesystem::path& png) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!loaded) return 0;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!pixels) return 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < pixels->h; y += 16) {
        const auto* bytes = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
        const auto* row = reinterpret_cast<const uint32_t*>(bytes);
        for (int x = 0; x < pixels->w; x += 16) colours.insert(row[x]);
    }
    return static_cast<int>(colours.size());
}

std::pair<int, int> PictureSize(const std::filesystem::path& png) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    return loaded ? std::pair{loaded->w, loaded->h} : std::pair{0, 0};
}

}  // namespace app_tests
