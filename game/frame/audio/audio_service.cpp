/*
 * Connects the game's sound requests, the stored switches and the chapter music to the player and
 * the mixer. Initialize applies the switches, starts the main theme and subscribes to level and
 * chapter changes. Effects go out through Plain or Ducked, while music goes through PlayMusic,
 * which loads a clip asynchronously and keeps the current load in one serial slot.
 */
#include "game/frame/audio/audio_service.hpp"

#include <algorithm>

#include "engine/audio/decibels.hpp"
#include "engine/platform/log.hpp"
#include "game/frame/controls/as_async_operation_observable.hpp"

namespace audio {

using engine::audio::KDefaultDecibels;
using engine::audio::KMinDecibels;

AudioService::AudioService(IAudioPlayer& audioPlayer, engine::audio::AudioMixer& mixer, const AudioConfig& audioConfig,
                           engine::platform::IPlayerPrefs& prefs, engine::assets::AssetLoader& loader,
                           const IChapterMusicSource& chapterMusic, lifetime::IDisposer& disposer)
    : _audioPlayer(audioPlayer),
      _mixer(mixer),
      _audioConfig(audioConfig),
      _prefs(prefs),
      _loader(loader),
      _chapterMusic(chapterMusic),
      _disposer(disposer) {
    // Registered at construction, so disposing the owner also ends a music load still under way.
    _disposer.Add(_serialDisposable);
}

void AudioService::Initialize() {
    // Writing the stored value back looks redundant, but it is what brings the mixer in line with
    // the preferences at start-up. It also stores an absent switch as 1.
    SetMusicEnabled(MusicEnabled());
    SetSfxEnabled(SfxEnabled());
    PlayMusic(_audioConfig.MainMusic());
    // First lets a single level start through. Without it each later start would add another
    // chapter subscription, and one chapter change would then load its music several times.
    lifetime::AddTo(_chapterMusic.StartLevel().First().Subscribe([this](engine::rx::Unit) {
        lifetime::AddTo(_chapterMusic.CurrentChapter().DistinctUntilChanged().Subscribe(
                            [this](int chapter) { SwitchMusic(chapter); }),
                        _disposer);
    }),
                    _disposer);
}

void AudioService::SetMuteAll(bool mute) { _mixer.SetFloat(KMasterVolumeName, mute ? KMinDecibels : KDefaultDecibels); }

bool AudioService::MusicEnabled() const { return Switch(KMusicVolumeName); }
void AudioService::SetMusicEnabled(bool enabled) { SetSwitch(KMusicVolumeName, enabled); }
bool AudioService::SfxEnabled() const { return Switch(KSfxVolumeName); }
void AudioService::SetSfxEnabled(bool enabled) { SetSwitch(KSfxVolumeName, enabled); }

// The preference and the mixer parameter share their name.
bool AudioService::Switch(std::string_view key) const { return _prefs.GetInt(key, 1) != 0; }

void AudioService::SetSwitch(std::string_view key, bool enabled) {
    _prefs.SetInt(key, enabled ? 1 : 0);
    _mixer.SetFloat(key, enabled ? KDefaultDecibels : KMinDecibels);
}

// The floor matters when the step is negative: 1 - 0.3 * 4 would give -0.2 and is raised to 0.
void AudioService::PlayConnectSelectSfx(int connectedCount) {
    const SoundReference& sound = _audioConfig.ConnectSelectSfx();
    const float pitch =
        std::max(0.0f, sound.Pitch() + _audioConfig.ConnectPitchDelta() * static_cast<float>(connectedCount));
    _audioPlayer.PlaySfx(sound.AudioClip(), sound.Volume(), pitch);
}

void AudioService::Plain(const SoundReference& sound) {
    _audioPlayer.PlaySfx(sound.AudioClip(), sound.Volume(), sound.Pitch());
}

void AudioService::Ducked(const SoundReference& sound) {
    _audioPlayer.PlayDuckedSfx(sound.AudioClip(), sound.Volume(), sound.Pitch());
}

void AudioService::SwitchMusic(int chapter) { PlayMusic(_chapterMusic.MusicClip(chapter)); }

void AudioService::PlayMusic(const AudioClipReference& clip) {
    auto handle = clip.LoadAssetAsync(_loader);
    // The clip lives on in the deck that plays it, so the load is given back as
    // soon as it has finished or been replaced; exactly once either way.
    auto released = std::make_shared<bool>(false);
    // Both users of this lambda hold copies of it, so the flag sits behind a shared_ptr; a plain
    // bool would be copied along and the handle released twice.
    auto release = [this, handle, released] {
        if (std::exchange(*released, true)) return;
        _loader.Release(handle);
    };
    auto subscription = controls::AsAsyncOperationObservable(handle).Subscribe(
        [this, release](const engine::assets::LoadResult<engine::audio::AudioClipPtr>& result) {
            if (result.Succeeded())
                _audioPlayer.PlayMusic(*result.value);
            else
                engine::platform::Log::Error(result.error);
            release();
        });
    // Setting the slot disposes what it held. The old subscription goes first, so a late result
    // cannot start outdated music, and then its load is given back. If this load has already
    // finished, the release here does nothing.
    _serialDisposable->Set(engine::rx::MakeDisposable([subscription, release] {
        subscription->Dispose();
        release();
    }));
}

}  // namespace audio
