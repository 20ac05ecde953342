/*
 * Stands in for the audio service in popup tests: it plays nothing and keeps a running total of
 * button clicks that a test can read directly. Both enabled queries answer true whatever the
 * setters were given, so code that asks first still goes on to its play call.
 */
#pragma once
#include "game/frame/audio/i_audio_service.hpp"

namespace popups::testing {

// Counts the click sounds; every other call is ignored.
class FakeAudioService final : public audio::IAudioService {
public:
    int clicks = 0;

    void SetMuteAll(bool) override {}
    bool MusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}
    bool SfxEnabled() const override { return true; }
    void SetSfxEnabled(bool) override {}
    void PlayConnectSelectSfx(int) override {}
    void PlayButtonClickSfx() override { ++clicks; }
    void PlayConnectCombineSfx() override {}
    void PlayElementEvolveSfx() override {}
    void PlayWinLevelSfx() override {}
    void PlayOrganizeBoosterSfx() override {}
    void PlayEvolveBoosterSfx() override {}
    void PlayCombineBoosterSfx() override {}
    void PlayReceivedItemSfx() override {}
    void PlayParticleHitSfx() override {}
    void PlayUpgradeReadySfx() override {}
    void PlayUpgradeApplySfx() override {}
};

}  // namespace popups::testing
