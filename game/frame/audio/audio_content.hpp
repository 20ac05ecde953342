#pragma once
// The game's sounds as authored in content/audio.json: every named effect as a
// synthesiser recipe with its volume and pitch, the main theme and one looping
// piece per chapter. Effects list their tones; music is written as note lines
// ("C5:1 E5+G5:2 -:1", a note or chord and its length in beats, "-" a rest) that
// the reader lays out on the piece's tempo. The file is outside input: every value
// is type-checked, and the synthesiser brings odd numbers into range.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip_recipe.hpp"

namespace audio {

struct SoundRecipe {
    engine::audio::ClipRecipe clip;
    float volume = 1;
    float pitch = 1;
};

struct AudioContent {
    static constexpr double KDefaultConnectPitchDelta = 0.05;

    double connectPitchDelta = KDefaultConnectPitchDelta;
    // By effect name ("connectSelect", "buttonClick" ...).
    std::map<std::string, SoundRecipe, std::less<>> effects;
    engine::audio::ClipRecipe mainTheme;
    // Chapter 1 first.
    std::vector<engine::audio::ClipRecipe> chapterMusic;

    // Throws std::runtime_error naming what is wrong.
    static AudioContent Parse(std::string_view json);
    // Empty content, and the reason in the log, when the file cannot be read or parsed.
    static AudioContent Load(const std::filesystem::path& file);
};

}  // namespace audio
