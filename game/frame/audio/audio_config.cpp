#include "game/frame/audio/audio_config.hpp"

#include "game/frame/audio/music_assets.hpp"

namespace audio {

AudioConfig AudioConfig::FromContent(const AudioContent& content) {
    Sounds sounds;
    for (const auto& [name, recipe] : content.effects)
        sounds.emplace(name, SoundReference(recipe.clip, recipe.pitch, recipe.volume));
    return AudioConfig(MusicAssets::MainTheme(), static_cast<float>(content.connectPitchDelta), std::move(sounds));
}

const SoundReference& AudioConfig::Sound(std::string_view name) const {
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const SoundReference KSilent;
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? KSilent : found->second;
}

}  // namespace audio
