#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/audio_backend.hpp"
#include "engine/di/installer.hpp"

namespace audio {

// The application context's sound: the backend, the mixer, the audio player, the
// sounds read from the content file and the music assets. Needs the frame
// scheduler and the asset loader bound in the same context or above.
class AudioPlayerInstaller final : public engine::di::Installer {
public:
    AudioPlayerInstaller(std::shared_ptr<engine::audio::IAudioBackend> backend, std::filesystem::path contentFile)
        : _backend(std::move(backend)), _contentFile(std::move(contentFile)) {}

    // SDL2_mixer for the player, the recording backend for headless runs.
    static std::shared_ptr<engine::audio::IAudioBackend> MakeBackend(bool headless);

    void InstallBindings(engine::di::Context& context) override;

private:
    std::shared_ptr<engine::audio::IAudioBackend> _backend;
    std::filesystem::path _contentFile;
};

}  // namespace audio
