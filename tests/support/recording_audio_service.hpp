#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/audio/i_audio_service.hpp"

namespace test_support {

// Remembers every sound asked for, by name and in order, the chain lengths of the
// select sounds and each mute switch; the music and effects switches stay on.
class RecordingAudioService final : public audio::IAudioService {
public:
    void SetMuteAll(bool mute) override { mutes.push_back(mute); }
    bool MusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}
    bool SfxEnabled() const override { return true; }
    void SetSfxEnabled(bool) override {}
    void PlayConnectSelectSfx(int connectedCount) override {
        selectCounts.push_back(connectedCount);
        played.emplace_back("select");
    }
    void PlayButtonClickSfx() override { played.emplace_back("click"); }
    void PlayConnectCombineSfx() override { played.emplace_back("combine"); }
    void PlayElementEvolveSfx() override { played.emplace_back("evolve"); }
    void PlayWinLevelSfx() override { played.emplace_back("win"); }
    void PlayOrganizeBoosterSfx() override { played.emplace_back("organize booster"); }
    void PlayEvolveBoosterSfx() override { played.emplace_back("evolve booster"); }
    void PlayCombineBoosterSfx() override { played.emplace_back("combine booster"); }
    void PlayReceivedItemSfx() override { played.emplace_back("received item"); }
    void PlayParticleHitSfx() override { played.emplace_back("hit"); }
    void PlayUpgradeReadySfx() override { played.emplace_back("ready"); }
    void PlayUpgradeApplySfx() override { played.emplace_back("apply"); }

    // How often the sound of that name played.
    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(played, name)); }

    std::vector<std::string> played;
    std::vector<int> selectCounts;
    std::vector<bool> mutes;
};

}  // namespace test_support
