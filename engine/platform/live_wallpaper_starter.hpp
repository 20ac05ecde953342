#pragma once
// Starts the device's live wallpaper, which runs this same program in its
// live-wallpaper mode beside the game. On the desktop that is a second process of
// this executable with --live-wallpaper and the game's data folder, started
// directly (never through a shell) and only once while it runs; headless runs
// record the request instead of starting anything.
#include <filesystem>
#include <sys/types.h>

namespace engine::platform {

class ILiveWallpaperStarter {
public:
    virtual ~ILiveWallpaperStarter() = default;
    // False when the live wallpaper could not be started (nor runs already).
    virtual bool Start() = 0;
};

class ProcessLiveWallpaperStarter final : public ILiveWallpaperStarter {
public:
    ProcessLiveWallpaperStarter(std::filesystem::path executable, std::filesystem::path dataFolder)
        : _executable(std::move(executable)), _dataFolder(std::move(dataFolder)) {}

    bool Start() override;

private:
    bool Running();

    std::filesystem::path _executable;
    std::filesystem::path _dataFolder;
    pid_t _child = 0;
};

class RecordingLiveWallpaperStarter final : public ILiveWallpaperStarter {
public:
    bool Start() override;
    int Starts() const { return _starts; }

private:
    int _starts = 0;
};

}  // namespace engine::platform
