/*
 * Checks the audio service between its neighbours: a config of named sounds, a prefs store, a
 * mixer, an asset loader and a chapter music source. Effects go straight to a recording player,
 * with clip, volume and pitch taken from the config. Music is requested as an asset and reaches
 * the player only when the loader updates, so tests decide when a load finishes and what happens
 * before it does. The on/off switches are observed twice, as stored integers and as mixer levels.
 */
#include "game/frame/audio/audio_service.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_loader.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/recording_audio_backend.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"

using audio::AudioClipReference;
using audio::AudioConfig;
using audio::AudioService;
using audio::SoundReference;
using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using engine::rx::Unit;

namespace {

// The samples are never listened to; tests recognise a clip by its name alone.
AudioClipPtr Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, 1, std::vector<float>(64, 0.1f));
}

// One effect call as the service made it, with the volume and pitch it passed, before a real
// player would turn volume into gain.
struct Played {
    std::string clip;
    bool ducked;
    float volume;
    float pitch;
    friend bool operator==(const Played&, const Played&) = default;
};

class RecordingAudioPlayer final : public audio::IAudioPlayer {
public:
    // Music needs a real clip, since its name is read unchecked. The effect methods below accept
    // null and record it as an empty name.
    void PlayMusic(AudioClipPtr clip) override { music.push_back(clip->Name()); }
    // The short forms forward with volume 1 and pitch 1, so both kinds of call end up in the same
    // list.
    void PlaySfx(AudioClipPtr clip) override { PlaySfx(std::move(clip), 1, 1); }
    void PlaySfx(AudioClipPtr clip, float volume, float pitch) override {
        effects.push_back({clip ? clip->Name() : "", false, volume, pitch});
    }
    void PlayDuckedSfx(AudioClipPtr clip) override { PlayDuckedSfx(std::move(clip), 1, 1); }
    void PlayDuckedSfx(AudioClipPtr clip, float volume, float pitch) override {
        effects.push_back({clip ? clip->Name() : "", true, volume, pitch});
    }

    std::vector<std::string> music;
    std::vector<Played> effects;
};

class FakeChapterMusic final : public audio::IChapterMusicSource {
public:
    engine::rx::Observable<Unit> StartLevel() const override { return startLevel.AsObservable(); }
    engine::rx::Observable<int> CurrentChapter() const override { return chapter.AsObservable(); }
    // The id falls under the prefix the fixture's provider serves, and the clip is named after the
    // id, so chapter 2 shows up in the music list as "audio/music/chapter/2".
    AudioClipReference MusicClip(int chapterNumber) const override {
        return AudioClipReference("audio/music/chapter/" + std::to_string(chapterNumber));
    }

    engine::rx::Subject<Unit> startLevel;
    engine::rx::ReactiveProperty<int> chapter{1};
};

// Gives each sound pitch 1 and a volume of its own, rising by 0.05: connectSelect gets 0.1,
// buttonClick, the fourth, 0.25 and upgradeApply, the twelfth, 0.65. A sound played with another's
// volume is therefore noticeable. The order matters, as one test expects 0.1 for connectSelect.
AudioConfig::Sounds EverySound() {
    AudioConfig::Sounds sounds;
    float volume = 0.1f;
    for (auto name : {AudioConfig::KConnectSelect, AudioConfig::KConnectCombine, AudioConfig::KElementEvolve,
                      AudioConfig::KButtonClick, AudioConfig::KWinLevel, AudioConfig::KOrganizeBooster,
                      AudioConfig::KEvolveBooster, AudioConfig::KCombineBooster, AudioConfig::KReceivedItem,
                      AudioConfig::KParticleHit, AudioConfig::KUpgradeReady, AudioConfig::KUpgradeApply}) {
        sounds.emplace(std::string(name), SoundReference(Clip(std::string(name)), 1.0f, volume));
        volume += 0.05f;
    }
    return sounds;
}

class AudioServiceTest : public ::testing::Test {
protected:
    AudioServiceTest() {
        // The provider looks at the missing set when a load runs, not when it is registered, so a
        // test can still add ids after the fixture is built. An empty optional stands for a failed
        // load.
        loader.RegisterProvider<AudioClipPtr>("audio/music/",
                                              [this](const std::string& id) -> std::optional<AudioClipPtr> {
                                                  if (missing.contains(id)) return std::nullopt;
                                                  return Clip(id);
                                              });
    }

    // Builds the config before the service that receives it. Calling it again replaces both, so a
    // reference returned by an earlier call must no longer be used. Initialize is left to the
    // test, because several tests need only the effects or switches.
    AudioService& Make(float connectPitchDelta = 0.05f, AudioConfig::Sounds sounds = EverySound()) {
        config.emplace(AudioClipReference("audio/music/main"), connectPitchDelta, std::move(sounds));
        service.emplace(player, mixer, *config, prefs, loader, chapterMusic, disposer);
        return *service;
    }
    float Level(const char* parameter) const { return *mixer.GetFloat(parameter); }
    // Searches the raw text of the prefs file, bypassing the store's in-memory values. A file that
    // does not exist reads as empty text and gives false.
    bool StoredOnDisk(const char* key) const {
        std::ifstream file(prefs.File());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return text.find(key) != std::string::npos;
    }

    // Emptied before the store reads it; the store writes it again as it ends. One
    // per test, since tests run in parallel processes.
    struct FreshFolder {
        // The path's default initializer runs before this body although it is written below, so
        // the path is already set here. It uses the running test's name, so the struct must be
        // created while a test is current.
        FreshFolder() { std::filesystem::remove_all(path); }
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "fernwick_audio_service_test" /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
    } folder;
    engine::platform::PlayerPrefs prefs{folder.path};
    engine::audio::RecordingAudioBackend backend;
    engine::audio::AudioMixer mixer{backend};
    engine::assets::AssetLoader loader;
    std::set<std::string> missing;
    RecordingAudioPlayer player;
    FakeChapterMusic chapterMusic;
    lifetime::Disposer disposer;
    // These two come last so that they are destroyed first, while the player, mixer, loader and
    // disposer handed to the service still exist.
    std::optional<AudioConfig> config;
    std::optional<AudioService> service;
};

TEST_F(AudioServiceTest, ChainSelectRisesWithTheChainAndNeverGoesBelowZero) {
    struct Case {
        float delta;
        int count;
        float pitch;
    };
    // Pitch is 1 + delta * count: 1 + 0.05 * 4 = 1.2, and a count of 20 reaches 2.0 with no cap
    // there. With -0.5 * 4 the sum would be -1, which is raised to 0.
    for (const Case& c : {Case{0.05f, 4, 1.2f}, Case{0.05f, 0, 1.0f}, Case{0.05f, 20, 2.0f}, Case{-0.5f, 4, 0.0f}}) {
        player.effects.clear();
        Make(c.delta).PlayConnectSelectSfx(c.count);
        ASSERT_EQ(player.effects.size(), 1u);
        EXPECT_EQ(player.effects[0].clip, "connectSelect");
        EXPECT_FALSE(player.effects[0].ducked);
        EXPECT_FLOAT_EQ(player.effects[0].volume, 0.1f);
        EXPECT_NEAR(player.effects[0].pitch, c.pitch, 1e-6) << c.delta << " x " << c.count;
    }
}

TEST_F(AudioServiceTest, EachNamedEffectPlaysItsSoundPlainOrDuckedWithItsVolumeAndPitch) {
    auto& audio = Make();
    struct Case {
        // A member pointer lets one loop call all eleven methods that take no argument. The chain
        // select effect takes a count and has its own test.
        void (AudioService::*play)();
        const char* clip;
        bool ducked;
    };
    for (const Case& c : {Case{&AudioService::PlayButtonClickSfx, "buttonClick", false},
                          Case{&AudioService::PlayConnectCombineSfx, "connectCombine", false},
                          Case{&AudioService::PlayElementEvolveSfx, "elementEvolve", false},
                          Case{&AudioService::PlayWinLevelSfx, "winLevel", true},
                          Case{&AudioService::PlayOrganizeBoosterSfx, "organizeBooster", true},
                          Case{&AudioService::PlayEvolveBoosterSfx, "evolveBooster", true},
                          Case{&AudioService::PlayCombineBoosterSfx, "combineBooster", true},
                          Case{&AudioService::PlayReceivedItemSfx, "receivedItem", true},
                          Case{&AudioService::PlayParticleHitSfx, "particleHit", false},
                          Case{&AudioService::PlayUpgradeReadySfx, "upgradeReady", false},
                          Case{&AudioService::PlayUpgradeApplySfx, "upgradeApply", false}}) {
        player.effects.clear();
        (audio.*c.play)();
        ASSERT_EQ(player.effects.size(), 1u) << c.clip;
        const SoundReference& expected = config->ButtonClick();  // for the pitch, the same everywhere
        EXPECT_EQ(player.effects[0].clip, c.clip);
        EXPECT_EQ(player.effects[0].ducked, c.ducked) << c.clip;
        EXPECT_EQ(player.effects[0].pitch, expected.Pitch());
    }
    // With the volumes from EverySound, winLevel plays at 0.3 and upgradeApply at 0.65.
    player.effects.clear();
    audio.PlayWinLevelSfx();
    audio.PlayUpgradeApplySfx();
    EXPECT_NE(player.effects[0].volume, player.effects[1].volume);  // each its own volume
}

TEST_F(AudioServiceTest, AnEffectTheContentLacksPlaysNothingAudible) {
    // An empty sound map does not stop the call: the service still reaches the player once, and
    // the recorder shows the absent clip as an empty name.
    Make(0.05f, {}).PlayButtonClickSfx();
    ASSERT_EQ(player.effects.size(), 1u);
    EXPECT_EQ(player.effects[0].clip, "");  // the player drops an empty clip
}

TEST_F(AudioServiceTest, SwitchesAreOnUntilStoredAndAreWrittenWithoutFlushingTheStore) {
    auto& audio = Make();
    EXPECT_TRUE(audio.MusicEnabled());
    EXPECT_TRUE(audio.SfxEnabled());

    audio.SetMusicEnabled(false);
    audio.SetSfxEnabled(false);
    EXPECT_FALSE(audio.MusicEnabled());
    EXPECT_FALSE(audio.SfxEnabled());
    // The default is the opposite of the expected value, so a key that was never written would
    // read as 1 and fail the check.
    EXPECT_EQ(prefs.GetInt("MusicVolume", 1), 0);
    EXPECT_EQ(prefs.GetInt("SFXVolume", 1), 0);
    EXPECT_EQ(Level("MusicVolume"), -80.0f);
    EXPECT_EQ(Level("SFXVolume"), -80.0f);
    EXPECT_FALSE(StoredOnDisk("MusicVolume"));  // reaches storage when the platform flushes

    prefs.Save();
    EXPECT_TRUE(StoredOnDisk("MusicVolume"));
    audio.SetMusicEnabled(true);
    // Here too the default, now 0, differs from the expected 1, so the value must really have been
    // stored.
    EXPECT_EQ(prefs.GetInt("MusicVolume", 0), 1);
    EXPECT_EQ(Level("MusicVolume"), 0.0f);
}

TEST_F(AudioServiceTest, MutingSetsOnlyTheMasterLevel) {
    auto& audio = Make();
    audio.SetMusicEnabled(false);
    audio.SetMuteAll(true);
    // Mute all works on a separate master parameter. The effects level stays at 0 and the effects
    // switch stays on, so no switch has to be restored later.
    EXPECT_EQ(Level("MasterVolume"), -80.0f);
    EXPECT_EQ(Level("MusicVolume"), -80.0f);
    EXPECT_EQ(Level("SFXVolume"), 0.0f);
    EXPECT_TRUE(audio.SfxEnabled());
    EXPECT_FALSE(prefs.HasKey("MasterVolume"));
    // Lifting the mute must not turn the music back on: its own level stays at -80 because the
    // player switched it off earlier.
    audio.SetMuteAll(false);
    EXPECT_EQ(Level("MasterVolume"), 0.0f);
    EXPECT_EQ(Level("MusicVolume"), -80.0f);
    EXPECT_FALSE(audio.MusicEnabled());
}

TEST_F(AudioServiceTest, StartUpAppliesTheStoredSwitchesAndPlaysTheThemeEvenWhenMusicIsOff) {
    // Stored before the service exists, as a previous session would have left it. The effects key
    // is absent, which counts as on and gives level 0.
    prefs.SetInt("MusicVolume", 0);
    auto& audio = Make();
    audio.Initialize();
    EXPECT_EQ(Level("MusicVolume"), -80.0f);
    EXPECT_EQ(Level("SFXVolume"), 0.0f);
    EXPECT_TRUE(player.music.empty());  // the load finishes on a later frame
    loader.Update();
    EXPECT_EQ(player.music, (std::vector<std::string>{"audio/music/main"}));

    audio.SetMusicEnabled(true);
    EXPECT_EQ(Level("MusicVolume"), 0.0f);
    EXPECT_EQ(player.music.size(), 1u);  // turned up, not restarted
}

TEST_F(AudioServiceTest, ChapterMusicStartsAtTheFirstLevelStartAndChangesOnlyWithTheChapter) {
    Make().Initialize();
    loader.Update();
    chapterMusic.chapter.SetValue(2);  // before any level start: nothing follows it
    loader.Update();
    EXPECT_EQ(player.music.size(), 1u);

    // The level start picks up the chapter as it stands now, 2, and not the 1 that the source
    // began with.
    chapterMusic.startLevel.OnNext({});
    loader.Update();
    EXPECT_EQ(player.music.back(), "audio/music/chapter/2");

    chapterMusic.startLevel.OnNext({});  // the next level of the same chapter
    // Forces the property to announce 2 again. Neither this nor the repeated level start may
    // restart the piece, so the list stays at two entries.
    chapterMusic.chapter.SetValueAndForceNotify(2);
    loader.Update();
    EXPECT_EQ(player.music.size(), 2u);

    chapterMusic.chapter.SetValue(3);
    loader.Update();
    EXPECT_EQ(player.music,
              (std::vector<std::string>{"audio/music/main", "audio/music/chapter/2", "audio/music/chapter/3"}));
}

TEST_F(AudioServiceTest, ANewerPieceReplacesALoadStillUnderWay) {
    Make().Initialize();  // the theme's load is pending
    chapterMusic.startLevel.OnNext({});
    // Three pieces have now been asked for before a single loader update: the theme, chapter 1 and
    // chapter 4. Only the last may reach the player.
    chapterMusic.chapter.SetValue(4);
    loader.Update();
    EXPECT_EQ(player.music, (std::vector<std::string>{"audio/music/chapter/4"}));
}

TEST_F(AudioServiceTest, AMissingPieceIsLoggedOnceAndTheMusicPlaysOn) {
    missing.insert("audio/music/chapter/2");
    Make().Initialize();
    loader.Update();
    // Capturing begins after the theme has loaded, so just the lines logged from the chapter
    // change onwards are counted.
    engine::platform::LogCapture log;
    // This asks for chapter 1, but the change to 2 replaces it before the loader updates, so the
    // only load that counts is the one that fails.
    chapterMusic.startLevel.OnNext({});
    chapterMusic.chapter.SetValue(2);
    loader.Update();
    EXPECT_EQ(player.music, (std::vector<std::string>{"audio/music/main"}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::platform::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("audio/music/chapter/2"), std::string::npos);
}

TEST_F(AudioServiceTest, NothingPlaysOnceTheContextHasEnded) {
    Make().Initialize();
    // Disposing must cancel two things: the theme load still pending from Initialize and the
    // reaction to level starts. The two loader updates below check one after the other.
    disposer.Dispose();
    loader.Update();
    chapterMusic.startLevel.OnNext({});
    loader.Update();
    EXPECT_TRUE(player.music.empty());
}

}  // namespace
