/*
 * Wires up the application's sound as a chain of factories. The content is read from the file, the
 * config and the music assets are both built from that content, and the player is bound beside
 * them on the mixer and the scheduler's clock.
 */
#include "game/frame/audio/audio_player_installer.hpp"

#include "engine/assets/asset_loader.hpp"
#include "engine/di/context.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "game/frame/audio/audio_config.hpp"
#include "game/frame/audio/audio_content.hpp"
#include "game/frame/audio/audio_player.hpp"
#include "game/frame/audio/music_assets.hpp"

namespace audio {

using engine::di::Context;

void AudioPlayerInstaller::InstallBindings(Context& context) {
    context
        .Bind<AudioPlayer>([](Context& c) {
            return std::make_shared<AudioPlayer>(*c.Resolve<engine::audio::AudioMixer>(),
                                                 c.Resolve<engine::loop::FrameScheduler>()->Time());
        })
        .As<IAudioPlayer>()
        .AsSelf();
    // The path is copied into the factory, which therefore does not depend on this installer still
    // being alive when it runs.
    context
        .Bind<AudioContent>(
            [file = _contentFile](Context&) { return std::make_shared<AudioContent>(AudioContent::Load(file)); })
        .AsSelf();
    // Effects are synthesised when this factory runs, so the rendering cost falls there.
    context
        .Bind<AudioConfig>([](Context& c) {
            return std::make_shared<AudioConfig>(AudioConfig::FromContent(*c.Resolve<AudioContent>()));
        })
        .AsSelf();
    context
        .Bind<MusicAssets>([](Context& c) {
            return std::make_shared<MusicAssets>(*c.Resolve<engine::assets::AssetLoader>(), c.Resolve<AudioContent>());
        })
        .AsSelf();
}

}  // namespace audio
