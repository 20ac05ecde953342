#pragma once
#include <memory>
#include <string_view>

#include "engine/assets/asset_loader.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/di/initializable.hpp"
#include "engine/platform/i_player_prefs.hpp"
#include "engine/rx/disposable.hpp"
#include "game/frame/audio/audio_config.hpp"
#include "game/frame/audio/i_audio_player.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/audio/i_chapter_music_source.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace audio {

// The game context's sound. The switches live in the preference store ("MusicVolume",
// "SFXVolume": nonzero or absent is on) and set the mixer's group levels; muting
// sets only the master level. The main theme plays from start-up; from the first
// level start on, the current chapter's piece, switched only when the chapter
// changes. A newer piece's load replaces an older one that has not finished.
class AudioService final : public IAudioService, public engine::di::IInitializable {
public:
    static constexpr std::string_view KMasterVolumeName = "MasterVolume";
    static constexpr std::string_view KMusicVolumeName = "MusicVolume";
    static constexpr std::string_view KSfxVolumeName = "SFXVolume";

    AudioService(IAudioPlayer& audioPlayer, engine::audio::AudioMixer& mixer, const AudioConfig& audioConfig,
                 engine::platform::IPlayerPrefs& prefs, engine::assets::AssetLoader& loader,
                 const IChapterMusicSource& chapterMusic, lifetime::IDisposer& disposer);
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    void Initialize() override;

    void SetMuteAll(bool mute) override;
    bool MusicEnabled() const override;
    void SetMusicEnabled(bool enabled) override;
    bool SfxEnabled() const override;
    void SetSfxEnabled(bool enabled) override;

    void PlayConnectSelectSfx(int connectedCount) override;
    void PlayButtonClickSfx() override { Plain(_audioConfig.ButtonClick()); }
    void PlayConnectCombineSfx() override { Plain(_audioConfig.ConnectCombineSfx()); }
    void PlayElementEvolveSfx() override { Plain(_audioConfig.ElementEvolveSfx()); }
    void PlayWinLevelSfx() override { Ducked(_audioConfig.WinLevelSfx()); }
    void PlayOrganizeBoosterSfx() override { Ducked(_audioConfig.OrganizeBoosterSfx()); }
    void PlayEvolveBoosterSfx() override { Ducked(_audioConfig.EvolveBoosterSfx()); }
    void PlayCombineBoosterSfx() override { Ducked(_audioConfig.CombineBoosterSfx()); }
    void PlayReceivedItemSfx() override { Ducked(_audioConfig.ReceivedItemSfx()); }
    void PlayParticleHitSfx() override { Plain(_audioConfig.ParticleHitSfx()); }
    void PlayUpgradeReadySfx() override { Plain(_audioConfig.UpgradeReadySfx()); }
    void PlayUpgradeApplySfx() override { Plain(_audioConfig.UpgradeApplySfx()); }

private:
    bool Switch(std::string_view key) const;
    void SetSwitch(std::string_view key, bool enabled);
    void Plain(const SoundReference& sound);
    void Ducked(const SoundReference& sound);
    void SwitchMusic(int chapter);
    void PlayMusic(const AudioClipReference& clip);

    IAudioPlayer& _audioPlayer;
    engine::audio::AudioMixer& _mixer;
    const AudioConfig& _audioConfig;
    engine::platform::IPlayerPrefs& _prefs;
    engine::assets::AssetLoader& _loader;
    const IChapterMusicSource& _chapterMusic;
    lifetime::IDisposer& _disposer;
    // The music load under way.
    std::shared_ptr<engine::rx::SerialDisposable> _serialDisposable = std::make_shared<engine::rx::SerialDisposable>();
};

}  // namespace audio
