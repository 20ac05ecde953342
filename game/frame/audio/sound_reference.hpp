#pragma once
#include <optional>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_recipe.hpp"

namespace audio {

// One named sound effect: its clip and how loud and how high it plays. A sound
// made from a recipe is synthesised the first time it is played, not at start-up.
// Without a clip it plays nothing.
class SoundReference final {
public:
    SoundReference() = default;
    SoundReference(engine::audio::AudioClipPtr clip, float pitch, float volume)
        : _audioClip(std::move(clip)), _pitch(pitch), _volume(volume) {}
    SoundReference(engine::audio::ClipRecipe recipe, float pitch, float volume)
        : _recipe(std::move(recipe)), _pitch(pitch), _volume(volume) {}

    const engine::audio::AudioClipPtr& AudioClip() const;
    // 0 to 2.
    float Pitch() const { return _pitch; }
    // 0 to 1.
    float Volume() const { return _volume; }

private:
    mutable engine::audio::AudioClipPtr _audioClip;
    mutable std::optional<engine::audio::ClipRecipe> _recipe;  // until synthesised
    float _pitch = 1;
    float _volume = 1;
};

}  // namespace audio
