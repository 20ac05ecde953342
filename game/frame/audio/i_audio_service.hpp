#pragma once

namespace audio {

// What the game calls to make sound: the player's music and effects switches, the
// mute while a full-screen ad plays, and the named effects.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    // Silences everything without touching the switches.
    virtual void SetMuteAll(bool mute) = 0;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool SfxEnabled() const = 0;
    virtual void SetSfxEnabled(bool enabled) = 0;
    // After an element joins the chain or the last one leaves it, with the chain's
    // new length: the longer the chain, the higher the sound.
    virtual void PlayConnectSelectSfx(int connectedCount) = 0;
    virtual void PlayButtonClickSfx() = 0;
    virtual void PlayConnectCombineSfx() = 0;
    virtual void PlayElementEvolveSfx() = 0;
    virtual void PlayWinLevelSfx() = 0;
    virtual void PlayOrganizeBoosterSfx() = 0;
    virtual void PlayEvolveBoosterSfx() = 0;
    virtual void PlayCombineBoosterSfx() = 0;
    virtual void PlayReceivedItemSfx() = 0;
    virtual void PlayParticleHitSfx() = 0;
    virtual void PlayUpgradeReadySfx() = 0;
    virtual void PlayUpgradeApplySfx() = 0;
};

}  // namespace audio
