#pragma once
// Renders a ClipRecipe into an AudioClip, tone by tone: an oscillator (gliding from
// its start to its end frequency over the held time, with optional vibrato), an
// optional low-pass, the ADSR envelope, then the tone's and the recipe's volume and
// the pan. Tones add up; the sum is clipped to [-1, 1]. The same recipe always gives
// the same samples: noise comes from the recipe's seed, not from a global source.
// Recipes come from content, so they are read defensively: numbers that make no
// sense (negative times, NaN, frequencies above what 44100 Hz can carry) are brought
// into range, and no clip is longer than KMaxClipSeconds.
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_recipe.hpp"

namespace engine::audio {

class Synth final {
public:
    static constexpr double KMaxClipSeconds = 60.0;

    AudioClipPtr Render(const ClipRecipe& recipe) const;
};

}  // namespace engine::audio
