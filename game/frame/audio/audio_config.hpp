#pragma once
// The game's named sound effects with their volume and pitch, the main theme and
// the pitch step of the chain-select sound. Effects are looked up by the names
// content/audio.json gives them; an effect the content lacks plays nothing.
#include <map>
#include <string>
#include <string_view>

#include "game/frame/audio/audio_clip_reference.hpp"
#include "game/frame/audio/audio_content.hpp"
#include "game/frame/audio/sound_reference.hpp"

namespace audio {

// No method alters the table after construction and std::map keeps its nodes in place, so a
// reference from an accessor holds until the config is destroyed or assigned over.
class AudioConfig final {
public:
    // These keys must match the effect names in the content letter for letter. A mismatch still
    // compiles and only shows as a sound that stays silent.
    static constexpr std::string_view KConnectSelect = "connectSelect";
    static constexpr std::string_view KConnectCombine = "connectCombine";
    static constexpr std::string_view KElementEvolve = "elementEvolve";
    static constexpr std::string_view KButtonClick = "buttonClick";
    static constexpr std::string_view KWinLevel = "winLevel";
    static constexpr std::string_view KOrganizeBooster = "organizeBooster";
    static constexpr std::string_view KEvolveBooster = "evolveBooster";
    static constexpr std::string_view KCombineBooster = "combineBooster";
    static constexpr std::string_view KReceivedItem = "receivedItem";
    static constexpr std::string_view KParticleHit = "particleHit";
    static constexpr std::string_view KUpgradeReady = "upgradeReady";
    static constexpr std::string_view KUpgradeApply = "upgradeApply";

    using Sounds = std::map<std::string, SoundReference, std::less<>>;

    // The music reference and the table are taken by value and moved in, so a caller that moves
    // its map pays for no copy.
    AudioConfig(AudioClipReference mainMusic, float connectPitchDelta, Sounds sounds)
        : _mainMusic(std::move(mainMusic)), _connectPitchDelta(connectPitchDelta), _sounds(std::move(sounds)) {}
    // Every effect of the content, synthesised when first played; the theme is the
    // music asset "main".
    static AudioConfig FromContent(const AudioContent& content);

    const AudioClipReference& MainMusic() const { return _mainMusic; }
    // Added to the base pitch once per connected count: a base of 1 with a step of 0.05 and a
    // count of 4 plays at 1.2.
    float ConnectPitchDelta() const { return _connectPitchDelta; }
    const SoundReference& ConnectSelectSfx() const { return Sound(KConnectSelect); }
    const SoundReference& ConnectCombineSfx() const { return Sound(KConnectCombine); }
    const SoundReference& ElementEvolveSfx() const { return Sound(KElementEvolve); }
    const SoundReference& ButtonClick() const { return Sound(KButtonClick); }
    const SoundReference& WinLevelSfx() const { return Sound(KWinLevel); }
    const SoundReference& OrganizeBoosterSfx() const { return Sound(KOrganizeBooster); }
    const SoundReference& EvolveBoosterSfx() const { return Sound(KEvolveBooster); }
    const SoundReference& CombineBoosterSfx() const { return Sound(KCombineBooster); }
    const SoundReference& ReceivedItemSfx() const { return Sound(KReceivedItem); }
    const SoundReference& ParticleHitSfx() const { return Sound(KParticleHit); }
    const SoundReference& UpgradeReadySfx() const { return Sound(KUpgradeReady); }
    const SoundReference& UpgradeApplySfx() const { return Sound(KUpgradeApply); }

private:
    const SoundReference& Sound(std::string_view name) const;

    AudioClipReference _mainMusic;
    float _connectPitchDelta;
    // The transparent comparator lets the lookup search with a string_view without building a
    // std::string.
    Sounds _sounds;
};

}  // namespace audio
