#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/audio_backend.hpp"
#include "engine/di/installer.hpp"

namespace audio {

// The application context's sound: the audio player over the engine's mixer, the
// sounds read from the content file and the music assets. Needs the mixer, the
// frame scheduler and the asset loader bound in the same context or above.
class AudioPlayerInstaller final : public engine::di::Installer {
public:
    explicit AudioPlayerInstaller(std::filesystem::path contentFile) : _contentFile(std::move(contentFile)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    std::filesystem::path _contentFile;
};

}  // namespace audio
