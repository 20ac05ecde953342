/*
 * Follows audio content from JSON text to playable clips. The shipped file goes through Load and
 * is measured twice: as effects, once turned into a config, and as music pieces. Small inline
 * documents go through Parse to pin down the timing arithmetic and the error texts. The two entry
 * points fail differently: Parse throws a runtime_error that carries the reason, while Load logs
 * one line and returns content without effects or chapter music. A test that uses Load therefore
 * has to look at the log or at the result to notice a failure.
 */
#include "game/frame/audio/audio_content.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/audio/synth.hpp"
#include "engine/platform/log_capture.hpp"
#include "game/frame/audio/audio_config.hpp"

using audio::AudioConfig;
using audio::AudioContent;

namespace {

const std::filesystem::path KContentFile = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content" / "audio.json";

TEST(AudioContentTest, TheShippedSoundsAreEveryNamedEffectShortAndDistinct) {
    // The capture has to exist before Load runs: Load does not throw on a bad file but logs it, so
    // an empty log is the sign that the file was accepted.
    engine::platform::LogCapture log;
    const AudioContent content = AudioContent::Load(KContentFile);
    EXPECT_TRUE(log.Lines().empty());
    const AudioConfig config = AudioConfig::FromContent(content);
    // Keyed by the samples themselves, so two effects that render to the same sound collapse into
    // one entry and the final size falls below 12, even if their names differ.
    std::set<std::vector<float>> distinct;
    for (const audio::SoundReference* sound :
         {&config.ConnectSelectSfx(), &config.ConnectCombineSfx(), &config.ElementEvolveSfx(), &config.ButtonClick(),
          &config.WinLevelSfx(), &config.OrganizeBoosterSfx(), &config.EvolveBoosterSfx(), &config.CombineBoosterSfx(),
          &config.ReceivedItemSfx(), &config.ParticleHitSfx(), &config.UpgradeReadySfx(), &config.UpgradeApplySfx()}) {
        ASSERT_NE(sound->AudioClip(), nullptr);
        const auto& clip = *sound->AudioClip();
        EXPECT_GT(clip.Duration(), 0.02) << clip.Name();
        EXPECT_LT(clip.Duration(), 1.5) << clip.Name();
        EXPECT_GT(sound->Volume(), 0.0f);
        EXPECT_LE(sound->Volume(), 1.0f);
        distinct.insert(clip.Samples());
    }
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_FLOAT_EQ(config.ConnectPitchDelta(), 0.05f);
}

TEST(AudioContentTest, MusicPiecesAreLoopsOfWholeBars) {
    const AudioContent content = AudioContent::Load(KContentFile);
    ASSERT_GE(content.chapterMusic.size(), 2u);
    std::vector<engine::audio::ClipRecipe> pieces = content.chapterMusic;
    pieces.push_back(content.mainTheme);
    for (const auto& piece : pieces) {
        EXPECT_TRUE(piece.loop) << piece.name;
        EXPECT_FALSE(piece.tones.empty()) << piece.name;
        EXPECT_GT(piece.length, 4.0) << piece.name;
        EXPECT_LT(piece.length, 20.0) << piece.name;
        // Just the start is bounded: a tone may begin shortly before the loop's end and last
        // beyond it without failing here.
        for (const auto& tone : piece.tones) EXPECT_LT(tone.start, piece.length) << piece.name;
    }
}

// At tempo 120 a beat lasts 60 / 120 = 0.5 s. The one bar gives no beatsPerBar and comes out at
// 2.0 s, so the default is four beats. A4 owns the first beat, but legato 0.5 sounds half of it,
// 0.25 s. The rest takes the second beat, which puts the chord at 1.0 s.
TEST(AudioContentTest, NoteLinesAreLaidOutOnTheTempo) {
    const AudioContent content = AudioContent::Parse(R"({
        "effects": {},
        "music": {"main": {"tempo": 120, "bars": 1, "voices": [{"notes": "A4:1 -:1 C5+E5:2", "legato": 0.5}]}}
    })");
    const auto& tones = content.mainTheme.tones;
    // The rest yields no tone and the chord yields two, so three entries still make three tones.
    // Fatal, because the checks below index up to 2.
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_DOUBLE_EQ(content.mainTheme.length, 2.0);
    EXPECT_DOUBLE_EQ(tones[0].start, 0.0);
    EXPECT_DOUBLE_EQ(tones[0].duration, 0.25);
    EXPECT_DOUBLE_EQ(tones[0].startFrequency, 440.0);
    EXPECT_DOUBLE_EQ(tones[1].start, 1.0);  // after the rest
    EXPECT_DOUBLE_EQ(tones[2].start, 1.0);  // a chord sounds together
    // E5 is seven semitones above A4: 440 * 2^(7/12) is about 659.255, hence a tolerance and not
    // an exact match.
    EXPECT_NEAR(tones[2].startFrequency, 659.255, 1e-3);
}

TEST(AudioContentTest, BrokenContentIsRefusedWithTheReason) {
    struct Case {
        const char* json;
        // A fragment that the error text must contain; the wording around it is free to change.
        const char* reason;
    };
    for (const Case& c : {
             Case{"{", "audio content"},
             Case{"[]", "must be an object"},
             Case{R"({"music": {}})", "missing effects"},
             Case{R"({"effects": {"pop": {"tones": [{"note": "H9"}]}}, "music": {}})", "\"H9\" is not a note"},
             Case{R"({"effects": {"pop": {"tones": [{"waveform": "Kazoo"}]}}, "music": {}})", "unknown waveform"},
             Case{R"({"effects": {"pop": {"volume": "loud", "tones": []}}, "music": {}})", "volume must be a number"},
             Case{R"({"effects": {"pop": {}}, "music": {}})", "tones must be a list"},
             Case{R"({"effects": {}, "music": {"main": {"tempo": 0, "voices": []}}})", "tempo"},
             Case{R"({"effects": {"pop": {"seed": 1e20, "tones": []}}, "music": {}})", "seed must be a whole number"},
             Case{R"({"effects": {"pop": {"seed": -1, "tones": []}}, "music": {}})", "seed must be a whole number"},
             Case{R"({"effects": {"pop": {"seed": 2.5, "tones": []}}, "music": {}})", "seed must be a whole number"},
             Case{R"({"effects": {}, "music": {"main": {"beatsPerBar": 1e12, "voices": []}}})", "beatsPerBar"},
             Case{R"({"effects": {}, "music": {"main": {"beatsPerBar": 0, "voices": []}}})", "beatsPerBar"},
             Case{R"({"effects": {}, "music": {"main": {"voices": [{"notes": "C5"}]}}})", "length in beats"},
             Case{R"({"effects": {}, "music": {"main": {"voices": [{"notes": "C5:x"}]}}})", "length in beats"},
         }) {
        try {
            // An exception of another type is not caught below and fails the whole test, so
            // runtime_error is part of the contract.
            AudioContent::Parse(c.json);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(AudioContentTest, AnUnreadableFileIsLoggedOnceAndLeavesTheGameSilent) {
    const auto broken = std::filesystem::path(::testing::TempDir()) / "fernwick_broken_audio.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it. It is valid JSON of the wrong shape, while the second path in the loop names a
    // file that is not there.
    std::ofstream(broken) << R"({"effects": 3})";
    for (const auto& file : {broken, broken.parent_path() / "fernwick_no_such_audio.json"}) {
        // A new capture for each file, so the count of one line holds per failed load and not for
        // both together.
        engine::platform::LogCapture log;
        const AudioContent content = AudioContent::Load(file);
        EXPECT_TRUE(content.effects.empty());
        EXPECT_TRUE(content.chapterMusic.empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find(file.filename().string()), std::string::npos);
    }
    std::filesystem::remove(broken);
}

}  // namespace
