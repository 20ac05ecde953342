#pragma once
// The mixer's groups form a tree. A sound's level is the product of the levels of
// its group and of every group above it:
//
//   Master ─┬─ Music ─┬─ MusicDeck1
//           │         └─ MusicDeck2
//           └─ SoundEffects ── DuckedSoundEffects
//
// Ducked effects sit below the effects group, so switching effects off silences
// them too. Each group's level is the exposed parameter named beside it.
#include <array>
#include <optional>
#include <string_view>

namespace engine::audio {

enum class MixerGroup { Master, Music, MusicDeck1, MusicDeck2, SoundEffects, DuckedSoundEffects };

inline constexpr int KMixerGroupCount = 6;

struct MixerGroupInfo {
    MixerGroup group;
    std::optional<MixerGroup> parent;
    std::string_view volumeParameter;
};

inline constexpr std::array<MixerGroupInfo, KMixerGroupCount> KMixerGroups = {{
    {MixerGroup::Master, std::nullopt, "MasterVolume"},
    {MixerGroup::Music, MixerGroup::Master, "MusicVolume"},
    {MixerGroup::MusicDeck1, MixerGroup::Music, "MusicDeck1Volume"},
    {MixerGroup::MusicDeck2, MixerGroup::Music, "MusicDeck2Volume"},
    {MixerGroup::SoundEffects, MixerGroup::Master, "SFXVolume"},
    {MixerGroup::DuckedSoundEffects, MixerGroup::SoundEffects, "DuckedSFXVolume"},
}};

inline constexpr const MixerGroupInfo& GroupInfo(MixerGroup group) { return KMixerGroups[static_cast<int>(group)]; }

}  // namespace engine::audio
