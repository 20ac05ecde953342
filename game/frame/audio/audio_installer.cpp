/*
 * Registers a factory that builds the audio service from what the context resolves and offers it
 * under its interface.
 */
#include "game/frame/audio/audio_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/audio/audio_service.hpp"

namespace audio {

using engine::di::Context;

// The factory dereferences what it resolves and the service stores references, so those objects
// must outlive it.
void AudioInstaller::InstallBindings(Context& context) {
    context
        .Bind<AudioService>([](Context& c) {
            return std::make_shared<AudioService>(
                *c.Resolve<IAudioPlayer>(), *c.Resolve<engine::audio::AudioMixer>(), *c.Resolve<AudioConfig>(),
                *c.Resolve<engine::platform::IPlayerPrefs>(), *c.Resolve<engine::assets::AssetLoader>(),
                *c.Resolve<IChapterMusicSource>(), *c.Resolve<lifetime::IDisposer>());
        })
        .As<IAudioService>();
}

}  // namespace audio
