#pragma once
// A source plays clips into one mixer group: one main voice (Play, with its clip and
// loop flag) and any number of one-shots beside it. Volume changes reach every voice
// the source is playing; pitch is applied by resampling when a voice starts, so a
// new pitch is heard from the next Play or PlayOneShot on.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/mixer_group.hpp"

namespace engine::audio {

class AudioSource final {
public:
    AudioSource(AudioMixer& mixer, MixerGroup group);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    MixerGroup Group() const { return _group; }
    const AudioClipPtr& Clip() const { return _clip; }
    // Takes effect at the next Play.
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    // Kept within [0, 1].
    void SetVolume(float volume);
    double Pitch() const { return _pitch; }
    void SetPitch(double pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // Restarts the main voice from the clip's start; one-shots carry on.
    void Play();
    // Ends the main voice and every one-shot.
    void Stop();
    // Plays the clip once at volume × volumeScale, beside whatever already plays.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    // True while the main voice or any one-shot sounds.
    bool IsPlaying() const;
    // The main voice's position within its clip, seconds; 0 when it does not play.
    double Time() const;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    void ForgetEnded();

    AudioMixer& _mixer;
    MixerGroup _group;
    AudioClipPtr _clip;
    float _volume = 1.0f;
    double _pitch = 1.0;
    bool _loop = false;
    VoiceId _main = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine::audio
