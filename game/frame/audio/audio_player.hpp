#pragma once
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/music_player.hpp"
#include "engine/di/tickable.hpp"
#include "engine/loop/game_time.hpp"
#include "game/frame/audio/i_audio_player.hpp"

namespace audio {

// Lives with the application context, so music plays on across scene loads. Each
// tick advances the mixer's voices on real time and the music crossfade on the
// game's scaled time: a crossfade stands still while the game is paused.
class AudioPlayer final : public IAudioPlayer, public engine::di::ITickable {
public:
    static constexpr double KCrossfadeSeconds = 3.0;

    AudioPlayer(engine::audio::AudioMixer& mixer, const engine::loop::GameTime& time);
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // The first piece starts at once on deck 1; later ones crossfade in 3 s from
    // the playing deck, after completing a crossfade still under way.
    void PlayMusic(engine::audio::AudioClipPtr clip) override;
    void PlaySfx(engine::audio::AudioClipPtr clip) override { PlaySfx(std::move(clip), 1, 1); }
    void PlaySfx(engine::audio::AudioClipPtr clip, float volume, float pitch) override;
    void PlayDuckedSfx(engine::audio::AudioClipPtr clip) override { PlayDuckedSfx(std::move(clip), 1, 1); }
    void PlayDuckedSfx(engine::audio::AudioClipPtr clip, float volume, float pitch) override;

    void Tick() override;

    const engine::audio::MusicPlayer& Music() const { return _music; }

private:
    static void PlayOn(engine::audio::AudioSource& source, engine::audio::AudioClipPtr clip, float volume, float pitch);

    engine::audio::AudioMixer& _mixer;
    const engine::loop::GameTime& _time;
    engine::audio::MusicPlayer _music;
    engine::audio::AudioSource _sfxSource;
    engine::audio::AudioSource _duckedSfxSource;
};

}  // namespace audio
