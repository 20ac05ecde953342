/*
 * Runs the wallpaper as a child process and remembers its id, so a later Start first checks
 * whether that child still runs; the recording variant just counts and logs requests.
 */
#include "engine/platform/live_wallpaper_starter.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/log.hpp"

extern char** environ;

namespace engine::platform {

bool ProcessLiveWallpaperStarter::Running() {
    if (_child <= 0) return false;
    int status = 0;
    // WNOHANG makes this return 0 at once while the child lives. After the child ends, the same
    // call reaps it, and its id must be forgotten because the system may reuse it.
    if (waitpid(_child, &status, WNOHANG) == 0) return true;
    _child = 0;
    return false;
}

bool ProcessLiveWallpaperStarter::Start() {
    if (Running()) {
        Log::Info("The live wallpaper is running already");
        return true;
    }
    std::vector<std::string> arguments{_executable.string(), "--live-wallpaper", "--data-dir", _dataFolder.string()};
    std::vector<char*> argv;
    // These pointers lead into the strings in arguments, which must stay unchanged until the spawn
    // returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int error = posix_spawn(&_child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        _child = 0;
        Log::Error(std::string("Cannot start the live wallpaper: ") + std::strerror(error));
        return false;
    }
    Log::Info("Live wallpaper started as process " + std::to_string(_child));
    return true;
}

bool RecordingLiveWallpaperStarter::Start() {
    ++_starts;
    Log::Info("Live wallpaper service start requested");
    return true;
}

}  // namespace engine::platform
