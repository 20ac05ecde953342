/*
 * Renders the recipe on first request, then drops it, so later calls return the same clip.
 */
#include "game/frame/audio/sound_reference.hpp"

#include "engine/audio/synth.hpp"

namespace audio {

const engine::audio::AudioClipPtr& SoundReference::AudioClip() const {
    if (_recipe) {
        _audioClip = engine::audio::Synth().Render(*_recipe);
        _recipe.reset();
    }
    return _audioClip;
}

}  // namespace audio
