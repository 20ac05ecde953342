#pragma once
#include "engine/di/installer.hpp"

namespace audio {

// Binds the game context's IAudioService. Needs the application context's audio
// (AudioPlayerInstaller), the preference store, the asset loader, the context's
// IDisposer and an IChapterMusicSource.
class AudioInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace audio
